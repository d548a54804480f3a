/*
 * Subclasses one window with the common controls' subclass functions and keeps `this` as the
 * subclass's reference data. The callback answers WM_GETOBJECT for the chosen object id with a
 * newly made AccessibleControl. It passes every message on, and removes the subclass at
 * WM_NCDESTROY, at a later Attach, or when the owner is destroyed.
 */
#include "ControlAccessibility.h"

#include <commctrl.h>

#include <utility>

namespace lingxi::win32 {

namespace {

// The subclass's number among any others of the same window.
constexpr UINT_PTR SubclassId = 1;

bool AsksFor(LPARAM asked, LONG objectId) {
    // The object id is a 32-bit value even where LPARAM is wider.
    return static_cast<DWORD>(asked) == static_cast<DWORD>(objectId);
}

}  // namespace

ControlAccessibility::~ControlAccessibility() {
    Detach();
}

bool ControlAccessibility::Attach(HWND window, LONG objectId, AccessibleDescription description) {
    // Any earlier subclass goes first, so a second Attach leaves no other window calling back into
    // this object.
    Detach();
    objectId_ = objectId;
    description_ = std::move(description);
    // On failure `window_` stays null, so a later Detach does nothing.
    if (!SetWindowSubclass(window, &Procedure, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    window_ = window;
    return true;
}

void ControlAccessibility::Detach() {
    if (window_ == nullptr) return;
    RemoveWindowSubclass(window_, &Procedure, SubclassId);
    window_ = nullptr;
}

void ControlAccessibility::AnnounceNameChange(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK ControlAccessibility::Procedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* accessibility = reinterpret_cast<ControlAccessibility*>(self);
    switch (message) {
        case WM_GETOBJECT:
            if (AsksFor(lParam, accessibility->objectId_)) {
                const ComPtr<IAccessible> object = AccessibleControl::Make(
                    window, accessibility->objectId_, accessibility->description_);
                // The client's own reference comes from here; ours goes with `object`.
                if (object) return LresultFromObject(IID_IAccessible, wParam, object.Get());
            }
            break;
        // Removing the subclass here leaves no callback holding a pointer to this object once the
        // window is gone. The message still passes on below.
        case WM_NCDESTROY:
            accessibility->Detach();
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace lingxi::win32
