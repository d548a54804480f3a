#pragma once

#include <windows.h>

#include <array>

#include "ControlAccessibility.h"

namespace lingxi::win32 {

// What screen readers hear of the main window and its five controls: the window named by its
// title; the green box and the red box by the names the explanation gives them, each with its
// digit as its value; the ask button as a push button named by its caption; the two labels as
// static text named by what they show.
class ControlsForScreenReaders {
  public:
    // The controls in the main window's creation order. A window that cannot be described
    // keeps what the window system tells of it.
    void Describe(HWND mainWindow, const std::array<HWND, 5>& controls);

  private:
    ControlAccessibility window_;
    std::array<ControlAccessibility, 5> controls_;
};

}  // namespace lingxi::win32
