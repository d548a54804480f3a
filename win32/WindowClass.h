#pragma once

#include <windows.h>

namespace lingxi::win32 {

// A window class the program registers for its own windows, unregistered when this goes.
class WindowClass {
  public:
    // Registered() tells whether the registration succeeded.
    explicit WindowClass(const WNDCLASSEXW& description);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    bool Registered() const { return atom_ != 0; }

  private:
    HINSTANCE instance_;
    ATOM atom_;
};

}  // namespace lingxi::win32
