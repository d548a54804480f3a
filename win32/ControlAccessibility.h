#pragma once

#include <windows.h>

#include "AccessibleControl.h"

namespace lingxi::win32 {

// Gives one control the name and role its description says when a screen reader asks for the
// control's client object: it answers the control's WM_GETOBJECT with an AccessibleControl,
// from a subclass of the control's window that leaves every other message as it was.
class ControlAccessibility {
  public:
    ControlAccessibility() = default;
    ~ControlAccessibility();
    ControlAccessibility(const ControlAccessibility&) = delete;
    ControlAccessibility& operator=(const ControlAccessibility&) = delete;

    // Starts answering for `control`; false when the window cannot be subclassed.
    bool Attach(HWND control, AccessibleDescription description);

    // Tells screen readers that the control's name changed, such as a label's new text.
    static void AnnounceNameChange(HWND control);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    void Detach();

    HWND control_ = nullptr;
    AccessibleDescription description_;
};

}  // namespace lingxi::win32
