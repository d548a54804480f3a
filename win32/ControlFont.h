#pragma once

#include <windows.h>

#include <span>

#include "Handles.h"
#include "Scale.h"

namespace lingxi::win32 {

// The font a control draws with: made from a FontDescription block with the window system's
// defaults for the character set, precisions and pitch and proof quality, or the default GUI font
// when the block is no description or no font can be made from it. The description's sizes and
// the default font's are those of 96 DPI, scaled to the given resolution.
class ControlFont {
  public:
    explicit ControlFont(std::span<const unsigned char> block, Scale scale = Scale{});

    HFONT Handle() const;

  private:
    OwnedFont made_;
};

}  // namespace lingxi::win32
