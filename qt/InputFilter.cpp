#include "InputFilter.h"

#include "MainWindow.h"

namespace lingxi {

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    return window_.PreprocessInput(watched, event);
}

}  // namespace lingxi
