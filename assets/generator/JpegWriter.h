#pragma once

#include <QImage>
#include <vector>

namespace lingxi::assets {

// A baseline JFIF 1.01 JPEG of the picture: three components, the first sampled 2 × 2,
// 72 × 72 dots per inch, at the given quality (1 to 100).
std::vector<unsigned char> EncodeJpeg(const QImage& picture, int quality);

// The quality whose file comes closest to `wantedBytes` without going over `mostBytes`, and
// that file.
struct SizedJpeg {
    int quality = 0;
    std::vector<unsigned char> bytes;
};
SizedJpeg EncodeJpegNearSize(const QImage& picture, std::size_t wantedBytes, std::size_t mostBytes);

}  // namespace lingxi::assets
