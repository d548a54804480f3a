#pragma once

#include <windows.h>

#include <span>

#include "Handles.h"

namespace lingxi::win32 {

// The pictures compiled into the program (lingxi.rc). Their bytes stay mapped for the whole run.
std::span<const unsigned char> BackgroundPictureData(HINSTANCE instance);

// The program icon at the given square size, scaled by the window system from its one image.
OwnedIcon LoadProgramIcon(HINSTANCE instance, int size);

// Which control's pointer picture to load.
enum class PointerPicture { Ask, Explanation, Verdict };

// The mouse pointer of a control: its stored cursor with its own hotspot, at its own size or at
// the given one, or the standard arrow when the stored cursor makes no cursor.
class ControlCursor {
  public:
    // The size the picture is stored at.
    static constexpr int StoredSize = 0;

    ControlCursor() = default;
    ControlCursor(HINSTANCE instance, PointerPicture picture, int size = StoredSize);

    HCURSOR Handle() const;
    // Gives the loaded cursor back; the arrow remains.
    void Release() { loaded_.Reset(); }

  private:
    OwnedCursor loaded_;
};

}  // namespace lingxi::win32
