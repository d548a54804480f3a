#pragma once

#include <optional>
#include <span>
#include <vector>

namespace lingxi {

// A decoded picture as 8-bit red, green and blue rows, top row first, width * 3 bytes a row
// with no padding. Each window layer makes its own bitmap from them.
struct RgbRows {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Decodes a JPEG held in memory with libjpeg. Damaged, truncated or foreign data, a warning
// from the decoder included, gives no picture: the decoder never ends the process, never reads
// outside `data` and reports nothing.
std::optional<RgbRows> DecodeJpegRows(std::span<const unsigned char> data);

}  // namespace lingxi
