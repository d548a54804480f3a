#pragma once

#include <windows.h>

#include "Handles.h"

namespace lingxi::win32 {

// The main window's two icons, the program icon at 32 and at 16 pixels. Loaded the first time a
// window needs them and kept until the program's end releases them.
class WindowIcons {
  public:
    void LoadOnce(HINSTANCE instance);
    HICON Large() const { return large_.Get(); }
    HICON Small() const { return small_.Get(); }
    void Release() {
        large_.Reset();
        small_.Reset();
    }

  private:
    OwnedIcon large_;
    OwnedIcon small_;
};

}  // namespace lingxi::win32
