/*
 * Reads the icon and cursor file layout. The file starts with a 6-byte directory head (a reserved
 * zero, the type and the image count), followed by one 16-byte entry per image that gives its
 * stated size and where its bytes lie. IconFileImageCount checks the head and that every entry
 * fits. ReadIconFileImage uses that count to bound the index, slices out the entry's bytes and
 * passes them to DecodePng when they start with the PNG signature, or to DecodeBitmap otherwise.
 * The picture must then match the entry's stated size.
 */
#include "IconFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

namespace lingxi {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
// An entry stores each side in one byte, with 0 meaning 256, so neither decoder accepts a picture
// larger than this.
constexpr int kLargestSide = 256;
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Little-endian fields; the caller has made sure that the bytes are there.
std::uint16_t Read16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Read16(bytes, at)) |
           (static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16);
}
std::int32_t ReadSigned32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::int32_t>(Read32(bytes, at));
}

// Rows are padded to whole 32-bit words: 5 pixels at 4 bits are 20 bits, giving (20 + 31) / 32 * 4
// = 4 bytes, and 33 pixels at 1 bit give 8 bytes.
std::size_t RowBytes(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

// The colour of pixel x of a colour row, the palette already turned into opaque ARGB values.
QRgb ColourAt(std::span<const unsigned char> row, int x, int bitCount,
              const std::vector<QRgb>& palette) {
    const auto column = static_cast<std::size_t>(x);
    switch (bitCount) {
        case 32:
            // Direct-colour pixels are stored blue, green, red (then alpha), so the bytes are
            // reversed here.
            return qRgba(row[column * 4 + 2], row[column * 4 + 1], row[column * 4],
                         row[column * 4 + 3]);
        case 24:
            return qRgb(row[column * 3 + 2], row[column * 3 + 1], row[column * 3]);
        default: {
            const auto bitOffset = column * static_cast<std::size_t>(bitCount);
            // Packed pixels fill each byte from its highest bits: at 4 bits, pixel 0 shifts by 8 -
            // 4 - 0 = 4 and pixel 1 by 8 - 4 - 4 = 0.
            const int shift = 8 - bitCount - static_cast<int>(bitOffset % 8);
            const auto index =
                static_cast<std::size_t>((row[bitOffset / 8] >> shift) & ((1 << bitCount) - 1));
            // An index past the stored palette is drawn black rather than refused.
            return index < palette.size() ? palette[index] : qRgb(0, 0, 0);
        }
    }
}

std::optional<QImage> DecodeBitmap(std::span<const unsigned char> image) {
    // Every field read below lies inside the 40-byte info header, so a shorter image is refused
    // first.
    if (image.size() < kInfoHeaderSize) return std::nullopt;
    const std::uint32_t headerSize = Read32(image, 0);
    const std::int32_t width = ReadSigned32(image, 4);
    const std::int32_t doubledHeight = ReadSigned32(image, 8);
    const std::uint16_t planes = Read16(image, 12);
    const std::uint16_t bitCount = Read16(image, 14);
    const std::uint32_t compression = Read32(image, 16);
    const std::uint32_t coloursUsed = Read32(image, 32);
    // The height counts the colour rows and the mask rows together.
    if (headerSize < kInfoHeaderSize || headerSize > image.size() || width < 1 ||
        width > kLargestSide || doubledHeight < 2 || doubledHeight > 2 * kLargestSide ||
        doubledHeight % 2 != 0 || planes != 1 || compression != 0) {
        return std::nullopt;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
        return std::nullopt;
    }
    const int height = doubledHeight / 2;
    const std::uint32_t paletteLimit = bitCount <= 8 ? (1u << bitCount) : 256u;
    if (coloursUsed > paletteLimit) return std::nullopt;
    // For a paletted image a count of 0 means the full 2^bitCount palette, e.g. 16 entries at 4
    // bits. At 24 or 32 bits the count only moves the colour rows past that many unused entries.
    const std::size_t paletteSize = bitCount <= 8 && coloursUsed == 0 ? paletteLimit : coloursUsed;

    // The palette, colour rows and mask rows follow the header in that order. For example, a 32 ×
    // 32 image at 4 bits with a 40-byte header has 64 palette bytes and colour rows at 104 with a
    // stride of 16. Its mask then starts at 616 with a stride of 4, and the image ends at 744.
    const std::size_t paletteAt = headerSize;
    const std::size_t colourAt = paletteAt + paletteSize * 4;
    const std::size_t colourStride = RowBytes(width, bitCount);
    const std::size_t maskAt = colourAt + colourStride * static_cast<std::size_t>(height);
    const std::size_t maskStride = RowBytes(width, 1);
    const std::size_t end = maskAt + maskStride * static_cast<std::size_t>(height);
    // Once the whole layout is known to fit, ColourAt and the mask loop can index rows without
    // further checks.
    if (end > image.size()) return std::nullopt;

    std::vector<QRgb> palette;
    if (bitCount <= 8) {
        for (std::size_t entry = 0; entry < paletteSize; ++entry) {
            const std::size_t at = paletteAt + entry * 4;
            palette.push_back(qRgb(image[at + 2], image[at + 1], image[at]));
        }
    }

    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull()) return std::nullopt;
    bool hasAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom up.
        const auto storedRow = static_cast<std::size_t>(height - 1 - y);
        const auto row = image.subspan(colourAt + storedRow * colourStride, colourStride);
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = ColourAt(row, x, bitCount, palette);
            // A single nonzero alpha byte at 32 bits is enough for the stored alpha to be used and
            // the mask ignored.
            hasAlpha = hasAlpha || (bitCount == 32 && qAlpha(line[x]) != 0);
        }
    }
    // A 32-bit image whose alpha bytes are all zero predates alpha: its mask decides, like the
    // mask of every image with fewer bits.
    if (!hasAlpha) {
        for (int y = 0; y < height; ++y) {
            const auto storedRow = static_cast<std::size_t>(height - 1 - y);
            const auto mask = image.subspan(maskAt + storedRow * maskStride, maskStride);
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Mask bits run from the most significant bit of each byte, and a set bit means
                // transparent.
                const bool transparent = (mask[static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) & 1;
                // Opaque pixels get full alpha, which matters for 32-bit pixels whose stored alpha
                // was zero.
                line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
            }
        }
    }
    return picture;
}

std::optional<QImage> DecodePng(std::span<const unsigned char> image) {
    // QImage::fromData takes an int length, so anything longer is refused rather than truncated.
    if (image.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const QImage decoded = QImage::fromData(image.data(), static_cast<int>(image.size()), "PNG");
    if (decoded.isNull() || decoded.width() > kLargestSide || decoded.height() > kLargestSide) {
        return std::nullopt;
    }
    // Converted so that both decoders hand back the same straight-alpha format.
    return decoded.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

std::size_t IconFileImageCount(std::span<const unsigned char> data, IconFileType type) {
    if (data.size() < kDirectorySize) return 0;
    // The count must leave room for all of its entries in the data, or the file counts as empty.
    const std::size_t imageCount = Read16(data, 4);
    // The reserved field must be zero and the type must be the one the caller asked for.
    if (Read16(data, 0) != 0 || Read16(data, 2) != static_cast<std::uint16_t>(type) ||
        data.size() < kDirectorySize + kEntrySize * imageCount) {
        return 0;
    }
    return imageCount;
}

std::optional<IconFileImage> ReadFirstIconFileImage(std::span<const unsigned char> data,
                                                    IconFileType type) {
    // An empty or invalid directory has no entry 0, so this gives no image.
    return ReadIconFileImage(data, type, 0);
}

std::optional<IconFileImage> ReadIconFileImage(std::span<const unsigned char> data,
                                               IconFileType type, std::size_t index) {
    if (index >= IconFileImageCount(data, type)) return std::nullopt;
    const std::size_t entry = kDirectorySize + kEntrySize * index;
    // A stored side of 0 stands for 256.
    const int width = data[entry] == 0 ? kLargestSide : data[entry];
    const int height = data[entry + 1] == 0 ? kLargestSide : data[entry + 1];
    const std::uint32_t imageSize = Read32(data, entry + 8);
    const std::uint32_t imageAt = Read32(data, entry + 12);
    // The offset is checked first so that data.size() - imageAt cannot wrap. Comparing the size
    // against the bytes that remain also avoids overflow in imageAt + imageSize.
    if (imageSize == 0 || imageAt > data.size() || imageSize > data.size() - imageAt) {
        return std::nullopt;
    }
    const auto image = data.subspan(imageAt, imageSize);
    const bool isPng = image.size() >= kPngSignature.size() &&
                       std::equal(kPngSignature.begin(), kPngSignature.end(), image.begin());
    std::optional<QImage> picture = isPng ? DecodePng(image) : DecodeBitmap(image);
    // A picture whose size differs from the entry's is refused: a stored width byte of 0 demands a
    // picture 256 pixels wide.
    if (!picture || picture->width() != width || picture->height() != height) {
        return std::nullopt;
    }
    // In an icon's entry these two fields hold the planes and the bit count instead.
    const QPoint hotspot = type == IconFileType::Cursor
                               ? QPoint(Read16(data, entry + 4), Read16(data, entry + 6))
                               : QPoint(0, 0);
    return IconFileImage{std::move(*picture), hotspot};
}

}  // namespace lingxi
