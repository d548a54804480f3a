#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

#include "PaletteQuantiser.h"

namespace lingxi::assets {

// An icon file with one image at 8 bits per pixel: a 256-colour palette and a 1-bit mask.
std::vector<unsigned char> WriteIconFile(const PalettedPicture& picture);

// An icon file with one image for each picture, in their order, at 32 bits per pixel (blue,
// green, red, alpha) with a 1-bit mask that marks the wholly transparent pixels; a picture of
// 256 × 256 is stored as a PNG file instead, as icon files hold their largest images. Empty
// if a PNG cannot be made.
std::vector<unsigned char> WriteFullColourIconFile(const std::vector<QImage>& pictures);

// A cursor file with one image at 32 bits per pixel (blue, green, red, alpha) and a 1-bit mask
// that marks the wholly transparent pixels; the hotspot goes into the directory entry.
std::vector<unsigned char> WriteCursorFile(const QImage& picture, QPoint hotspot);

}  // namespace lingxi::assets
