#pragma once

#include <windows.h>

#include "EmbeddedResources.h"
#include "Handles.h"

namespace lingxi::win32 {

// The main window's two icons, the program icon at the large and the small icon size of the
// window's resolution (32 and 16 pixels of the classic icon at 96 DPI, the icon set elsewhere).
// Loaded the first time a window needs them at those sizes and kept until the program's end
// releases them.
class WindowIcons {
  public:
    void Load(HINSTANCE instance, ProgramIconArt art, int largeSize, int smallSize);
    HICON Large() const { return large_.Get(); }
    HICON Small() const { return small_.Get(); }
    void Release() {
        large_.Reset();
        small_.Reset();
    }

  private:
    OwnedIcon large_;
    OwnedIcon small_;
    ProgramIconArt art_ = ProgramIconArt::Classic;
    int largeSize_ = 0;
    int smallSize_ = 0;
};

}  // namespace lingxi::win32
