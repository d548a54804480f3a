#pragma once

#include <QPushButton>
#include <functional>

namespace lingxi {

// The ask button: a plain push button in the default font. Enter never presses it; a click by
// the mouse or by the Space key runs onClicked.
class Button final : public QPushButton {
    Q_OBJECT

  public:
    Button(const QString& caption, QWidget* parent);

    // Run each time the button reports a click.
    std::function<void()> onClicked;
};

}  // namespace lingxi
