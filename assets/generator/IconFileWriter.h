#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

#include "PaletteQuantiser.h"

namespace lingxi::assets {

// An icon file with one image at 8 bits per pixel: a 256-colour palette and a 1-bit mask.
std::vector<unsigned char> WriteIconFile(const PalettedPicture& picture);

// A cursor file with one image at 32 bits per pixel (blue, green, red, alpha) and a 1-bit mask
// that marks the wholly transparent pixels; the hotspot goes into the directory entry.
std::vector<unsigned char> WriteCursorFile(const QImage& picture, QPoint hotspot);

}  // namespace lingxi::assets
