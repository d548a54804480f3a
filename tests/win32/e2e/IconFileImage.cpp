/*
 * Reads the whole icon file, walks its directory for the first entry whose width and height both
 * equal the side, checks that entry's bitmap header, then unpacks the colour rows and the mask
 * rows into top-row-first order. If that first matching entry is malformed, the result is nothing,
 * even when a later entry of the same side would do.
 */
#include "IconFileImage.h"

#include <fstream>
#include <iterator>

#include "LittleEndian.h"

namespace lingxi::e2e {

namespace {

// Rows of a bitmap are stored bottom row first, each padded to a multiple of 4 bytes.
std::size_t RowBytes(int width, int bitsPerPixel) {
    // Bits are rounded up to a whole 32-bit word, for example a side of 16 gives 16 bytes at 8
    // bits and 4 bytes at 1 bit.
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

std::optional<IconFileImage> ReadIconFileImage(const std::filesystem::path& file, int side) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the size check below.
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    // The directory: reserved 0, type 1 (icon), the image count, then 16 bytes an image: width,
    // height (0 for 256), colours, reserved, planes, bits a pixel, data size, data offset.
    if (bytes.size() < 6 || LittleEndian(bytes, 2, 2) != 1) return std::nullopt;
    const std::size_t count = LittleEndian(bytes, 4, 2);
    // Every directory entry must fit before any entry is read.
    if (bytes.size() < 6 + 16 * count) return std::nullopt;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t entry = 6 + 16 * index;
        const int width = bytes[entry] == 0 ? 256 : bytes[entry];
        const int height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
        if (width != side || height != side) continue;
        const std::size_t at = LittleEndian(bytes, entry + 12, 4);
        constexpr std::size_t HeaderSize = 40;
        if (at + HeaderSize > bytes.size() || LittleEndian(bytes, at, 4) != HeaderSize)
            return std::nullopt;
        // The bitmap header: its height counts the colour rows and the mask's rows together.
        IconFileImage image;
        image.width = static_cast<int>(LittleEndian(bytes, at + 4, 4));
        // The stored height counts colour rows plus mask rows, so half of it is the image's
        // height.
        image.height = static_cast<int>(LittleEndian(bytes, at + 8, 4) / 2);
        image.bitsPerPixel = static_cast<int>(LittleEndian(bytes, at + 14, 2));
        const bool palette = image.bitsPerPixel == 8;
        if (image.width != side || image.height != side || (!palette && image.bitsPerPixel != 32) ||
            LittleEndian(bytes, at + 16, 4) != 0)
            return std::nullopt;
        const std::size_t colours = at + HeaderSize;
        const std::size_t pixels = colours + (palette ? 256 * 4 : 0);
        const std::size_t mask = pixels + RowBytes(side, image.bitsPerPixel) * side;
        // This single bounds check covers every read below, since palette indexes stay under 256
        // and the pixel rows end where the mask begins.
        if (mask + RowBytes(side, 1) * side > bytes.size()) return std::nullopt;
        for (int y = 0; y < side; ++y) {
            // Rows are stored bottom first, so with side 16 the top row y=0 is stored row 15.
            const auto stored = static_cast<std::size_t>(side - 1 - y);
            const std::size_t row = pixels + RowBytes(side, image.bitsPerPixel) * stored;
            const std::size_t maskRow = mask + RowBytes(side, 1) * stored;
            for (int x = 0; x < side; ++x) {
                const auto column = static_cast<std::size_t>(x);
                if (palette) {
                    const std::size_t entryAt = colours + 4 * std::size_t{bytes[row + column]};
                    image.colour.insert(image.colour.end(), {bytes[entryAt], bytes[entryAt + 1],
                                                             bytes[entryAt + 2], 0});
                } else {
                    const std::size_t pixel = row + 4 * column;
                    image.colour.insert(image.colour.end(), bytes.begin() + long(pixel),
                                        bytes.begin() + long(pixel + 4));
                }
                // The mask's leftmost pixel is a byte's high bit: x=9 reads byte 1, shifted right
                // by 6.
                image.transparent.push_back((bytes[maskRow + column / 8] >> (7 - x % 8) & 1) != 0);
            }
        }
        return image;
    }
    return std::nullopt;
}

}  // namespace lingxi::e2e
