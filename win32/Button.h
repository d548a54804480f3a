#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ControlFont.h"

namespace lingxi::win32 {

// The ask button: the window system's plain push button in the default GUI font, its caption
// centred and allowed to break onto several lines. Enter never presses it; a click by the mouse
// or by the Space key runs onClicked.
class Button {
  public:
    Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // A hidden child of `parent` at `place`; false when the control cannot be made.
    bool Create(HWND parent, const RECT& place, const std::wstring& caption, bool tabStop);
    HWND Handle() const { return window_; }
    // Moves the button to `place` with its font at the given resolution.
    void Rescale(const RECT& place, Scale scale);

    // The button's click notification, which the parent hands on to the button.
    void OnClickNotification();

    // Run each time the button reports a click.
    std::function<void()> onClicked;

  private:
    HWND window_ = nullptr;
    ControlFont font_;
};

}  // namespace lingxi::win32
