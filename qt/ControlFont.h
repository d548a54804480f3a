#pragma once

#include <QFont>
#include <span>

namespace lingxi {

// The font for text that has no font of its own: a Song face at 12 pixels, drawn crisp.
QFont DefaultGuiFont();

// The font a control draws with: made from a 60-byte FontDescription block, or DefaultGuiFont()
// for a block of any other length or one from which no font can be made. Sizes are in pixels,
// so the result does not depend on the screen's resolution.
QFont MakeFont(std::span<const unsigned char> block);

}  // namespace lingxi
