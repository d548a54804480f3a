/*
 * Registers a window class when made and unregisters it by atom when destroyed, if the
 * registration succeeded.
 */
#include "WindowClass.h"

namespace lingxi::win32 {

WindowClass::WindowClass(const WNDCLASSEXW& description)
    : instance_(description.hInstance), atom_(RegisterClassExW(&description)) {}

WindowClass::~WindowClass() {
    if (atom_ != 0) UnregisterClassW(MAKEINTATOM(atom_), instance_);
}

}  // namespace lingxi::win32
