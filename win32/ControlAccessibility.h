#pragma once

#include <windows.h>

#include "AccessibleControl.h"

namespace lingxi::win32 {

// Gives one window the name and role its description says when a screen reader asks for the
// window's client area or for the window itself: it answers the window's WM_GETOBJECT for that
// object with an AccessibleControl, from a subclass of the window that leaves every other
// message as it was.
class ControlAccessibility {
  public:
    ControlAccessibility() = default;
    ~ControlAccessibility();
    ControlAccessibility(const ControlAccessibility&) = delete;
    ControlAccessibility& operator=(const ControlAccessibility&) = delete;

    // Starts answering for `window`'s object `objectId`, OBJID_CLIENT or OBJID_WINDOW; false
    // when the window cannot be subclassed.
    bool Attach(HWND window, LONG objectId, AccessibleDescription description);

    // Tells screen readers that the control's name changed, such as a label's new text.
    static void AnnounceNameChange(HWND control);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    void Detach();

    HWND window_ = nullptr;
    LONG objectId_ = OBJID_CLIENT;
    AccessibleDescription description_;
};

}  // namespace lingxi::win32
