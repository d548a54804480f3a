#include "PictureDecoder.h"

#include <cstring>

#include "JpegDecoder.h"

namespace lingxi {

std::optional<QImage> DecodeJpeg(std::span<const unsigned char> data) {
    const std::optional<RgbRows> rows = DecodeJpegRows(data);
    if (!rows) return std::nullopt;
    QImage picture(rows->width, rows->height, QImage::Format_RGB888);
    if (picture.isNull()) return std::nullopt;
    // A QImage row is padded to a multiple of four bytes; the decoded rows are not.
    const std::size_t stride = std::size_t(rows->width) * 3;
    for (int y = 0; y < rows->height; ++y)
        std::memcpy(picture.scanLine(y), rows->rgb.data() + stride * std::size_t(y), stride);
    return picture;
}

}  // namespace lingxi
