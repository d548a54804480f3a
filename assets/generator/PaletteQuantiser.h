#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

namespace lingxi::assets {

// A picture of palette indexes with an on/off mask, ready to be stored at 8 bits per pixel.
struct PalettedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;           // 256 opaque colours; entry 0 is black
    std::vector<unsigned char> indexes;  // row by row from the top; 0 where transparent
    std::vector<bool> transparent;       // row by row from the top
};

// Reduces a straight-alpha picture to a 256-colour palette and a mask: a pixel at least half
// opaque keeps its colour, any other is transparent. Colours are chosen by median cut, so the
// same picture always gives the same palette.
PalettedPicture QuantiseToPalette(const QImage& picture);

}  // namespace lingxi::assets
