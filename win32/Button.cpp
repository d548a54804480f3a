/*
 * Makes the window system's push button as a hidden child of the parent and gives it the font held
 * in `font_`. Rescale makes that font again and moves the button when the resolution changes.
 * Clicks reach `onClicked` only when the parent calls OnClickNotification.
 */
#include "Button.h"

namespace lingxi::win32 {

// No font description: the default GUI font.
Button::Button() : font_({}) {}

bool Button::Create(HWND parent, const RECT& place, const std::wstring& caption, bool tabStop) {
    DWORD style =
        WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
    if (tabStop) style |= WS_TABSTOP;
    window_ = CreateWindowExW(
        0, L"BUTTON", caption.c_str(), style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (window_ == nullptr) return false;
    // FALSE asks for no redraw, since the button is not yet shown.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    return true;
}

void Button::Rescale(const RECT& place, Scale scale) {
    if (window_ == nullptr) return;
    font_ = ControlFont({}, scale);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The font was sent without a redraw, so the whole button is invalidated to repaint at its new
    // size and font.
    InvalidateRect(window_, nullptr, TRUE);
}

void Button::OnClickNotification() {
    if (onClicked) onClicked();
}

}  // namespace lingxi::win32
