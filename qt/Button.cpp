/*
 * Sets up a push button that Enter never presses and that passes each click to onClicked.
 */
#include "Button.h"

#include "ControlFont.h"

namespace lingxi {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setDefault(false);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultGuiFont());
    connect(this, &QPushButton::clicked, this, [this] {
        // An unset onClicked makes the click do nothing.
        if (onClicked) onClicked();
    });
}

}  // namespace lingxi
