#include "InputFilter.h"

#include <QWidget>

#include "MainWindow.h"

namespace lingxi {

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    // Only what is addressed to the window, its controls or their inner parts (the digit boxes'
    // text bands) is the window's to handle. A menu or any other window that a control opens
    // is a window of its own, even though its owner is one of the controls, and the keys
    // pressed in it are its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    return window_.PreprocessInput(*widget, event);
}

}  // namespace lingxi
