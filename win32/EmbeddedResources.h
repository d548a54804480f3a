#pragma once

#include <windows.h>

#include <span>

#include "Handles.h"

namespace lingxi::win32 {

// The pictures compiled into the program (lingxi.rc). Their bytes stay mapped for the whole run.
std::span<const unsigned char> BackgroundPictureData(HINSTANCE instance);

// Which drawing of the program icon a window shows: the 32 x 32, 256-colour icon at 96 DPI, the
// set drawn at every size from 16 to 256 pixels elsewhere.
enum class ProgramIconArt { Classic, EverySize };

// The program icon at the given square size, from the image of the art that suits it best.
OwnedIcon LoadProgramIcon(HINSTANCE instance, ProgramIconArt art, int size);

// Which control's pointer picture to load.
enum class PointerPicture { Ask, Explanation, Verdict };

// The mouse pointer of a control: its stored cursor with its own hotspot, the 32-pixel one at its
// own size or the one drawn for the given size, or the standard arrow when the stored cursor
// makes no cursor.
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
