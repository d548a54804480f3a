#pragma once

// The program's main window as the system knows it, read by a stand-in started beside the running
// program (standins/ResolutionReader.cpp).
#include <map>
#include <optional>
#include <string>

#include "Picture.h"
#include "WineLingxi.h"

namespace lingxi::e2e {

// What the stand-in beside the program reads of its window through the system.
struct WindowAsSystemKnowsIt {
    int dpi = 0;
    int cursorSize = 0;
    int largeIconSize = 0;  // the system's icon sizes at the resolution
    int smallIconSize = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::multimap<std::string, Rect> controls;  // by lower-case class name
    std::string manifest;
    Rgb face;  // the system's face colour of buttons and dialogs
};

// Runs the stand-in beside the program and reads what it wrote; nothing when it found no window.
std::optional<WindowAsSystemKnowsIt> ReadWindow(WineLingxi& lingxi);

}  // namespace lingxi::e2e
