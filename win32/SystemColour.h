#pragma once

#include <windows.h>

#include "Colour.h"

namespace lingxi::win32 {

// A colour as GDI takes it; the face-colour marker becomes the system's 3-D face colour, looked
// up at each call.
inline COLORREF ToColorRef(Colour colour) {
    if (colour == FaceColour) return GetSysColor(COLOR_BTNFACE);
    return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

}  // namespace lingxi::win32
