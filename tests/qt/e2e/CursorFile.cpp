#include "CursorFile.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "LittleEndian.h"

namespace lingxi::e2e {

namespace {

// A channel scaled by the alpha, with the usual fast division by 255 that graphics code uses
// (it rounds a few values that lie just above a half downwards, 231.502 to 231).
std::uint32_t Premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    const std::uint32_t product = channel * alpha;
    return (product + (product >> 8) + 0x80) >> 8;
}

}  // namespace

std::optional<PointerImage> ReadCursorFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    // The directory: reserved 0, type 2 (cursor), the image count, then 16 bytes an image:
    // width, height, colours, reserved, hotspot x, hotspot y, data size, data offset.
    constexpr std::size_t EntryAt = 6;
    constexpr std::size_t HeaderSize = 40;
    if (bytes.size() < EntryAt + 16 || LittleEndian(bytes, 2, 2) != 2 ||
        LittleEndian(bytes, 4, 2) < 1)
        return std::nullopt;
    const std::size_t dataAt = LittleEndian(bytes, EntryAt + 12, 4);
    if (dataAt + HeaderSize > bytes.size()) return std::nullopt;
    // The image: a bitmap header of 40 bytes whose height counts the colour rows and the
    // transparency mask's rows together; 32 bits a pixel, blue, green, red, alpha, bottom row
    // first. With an alpha channel the mask after the pixels adds nothing.
    const auto width = static_cast<int>(LittleEndian(bytes, dataAt + 4, 4));
    const auto height = static_cast<int>(LittleEndian(bytes, dataAt + 8, 4) / 2);
    const std::uint32_t bitsPerPixel = LittleEndian(bytes, dataAt + 14, 2);
    const std::uint32_t compression = LittleEndian(bytes, dataAt + 16, 4);
    if (LittleEndian(bytes, dataAt, 4) != HeaderSize || width <= 0 || height <= 0 ||
        bitsPerPixel != 32 || compression != 0 ||
        dataAt + HeaderSize + std::size_t{4} * width * height > bytes.size())
        return std::nullopt;

    PointerImage picture;
    picture.width = width;
    picture.height = height;
    picture.hotspotX = static_cast<int>(LittleEndian(bytes, EntryAt + 4, 2));
    picture.hotspotY = static_cast<int>(LittleEndian(bytes, EntryAt + 6, 2));
    picture.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const std::size_t row = dataAt + HeaderSize + std::size_t{4} * width * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + std::size_t{4} * x;
            const std::uint32_t alpha = bytes[at + 3];
            picture.pixels.push_back(alpha << 24 | Premultiplied(bytes[at + 2], alpha) << 16 |
                                     Premultiplied(bytes[at + 1], alpha) << 8 |
                                     Premultiplied(bytes[at], alpha));
        }
    }
    return picture;
}

}  // namespace lingxi::e2e
