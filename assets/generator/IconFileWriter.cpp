#include "IconFileWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cstdint>
#include <functional>

#include "StraightAlpha.h"

namespace lingxi::assets {
namespace {

constexpr std::uint32_t kDirectoryHeaderSize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The largest side a directory entry can state; it is stored as 0.
constexpr int kLargestSide = 256;

class LittleEndianBytes {
  public:
    void Put8(unsigned value) { bytes.push_back(static_cast<unsigned char>(value)); }
    void Put16(unsigned value) {
        Put8(value & 0xFF);
        Put8((value >> 8) & 0xFF);
    }
    void Put32(std::uint32_t value) {
        Put16(value & 0xFFFF);
        Put16(value >> 16);
    }
    void PutBytes(const QByteArray& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    std::vector<unsigned char> Take() { return std::move(bytes); }

  private:
    std::vector<unsigned char> bytes;
};

std::uint32_t RowBytes(int width, int bitCount) {
    return static_cast<std::uint32_t>((width * bitCount + 31) / 32 * 4);
}

// One image's entry in the directory. For an icon `fieldA` and `fieldB` are the planes and the
// bit count, for a cursor the hotspot.
struct DirectoryEntry {
    int width;
    int height;
    unsigned paletteColours;
    unsigned fieldA;
    unsigned fieldB;
    std::uint32_t imageSize;
};

// The directory; the images follow it in the order of their entries.
void PutDirectory(LittleEndianBytes& out, unsigned type,
                  const std::vector<DirectoryEntry>& entries) {
    out.Put16(0);
    out.Put16(type);
    out.Put16(static_cast<unsigned>(entries.size()));
    std::uint32_t imageAt =
        kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<std::uint32_t>(entries.size());
    for (const DirectoryEntry& entry : entries) {
        out.Put8(static_cast<unsigned>(entry.width) & 0xFF);
        out.Put8(static_cast<unsigned>(entry.height) & 0xFF);
        out.Put8(entry.paletteColours);
        out.Put8(0);
        out.Put16(entry.fieldA);
        out.Put16(entry.fieldB);
        out.Put32(entry.imageSize);
        out.Put32(imageAt);
        imageAt += entry.imageSize;
    }
}

void PutInfoHeader(LittleEndianBytes& out, int width, int height, int bitCount,
                   std::uint32_t pixelBytes) {
    out.Put32(kInfoHeaderSize);
    out.Put32(static_cast<std::uint32_t>(width));
    out.Put32(static_cast<std::uint32_t>(2 * height));  // colour rows and mask rows
    out.Put16(1);
    out.Put16(static_cast<unsigned>(bitCount));
    out.Put32(0);  // no compression
    out.Put32(pixelBytes);
    out.Put32(0);
    out.Put32(0);
    out.Put32(0);  // every palette entry is stored
    out.Put32(0);
}

// The 1-bit mask from the bottom row up; a set bit is a transparent pixel.
void PutMask(LittleEndianBytes& out, int width, int height,
             const std::function<bool(int, int)>& isTransparent) {
    for (int y = height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int byteStart = 0; byteStart < width; byteStart += 8) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8 && byteStart + bit < width; ++bit) {
                if (isTransparent(byteStart + bit, y)) bits |= 0x80u >> bit;
            }
            out.Put8(bits);
            ++written;
        }
        for (; written < RowBytes(width, 1); ++written) out.Put8(0);
    }
}

std::uint32_t FullColourBitmapSize(int width, int height) {
    const std::uint32_t colourBytes = RowBytes(width, 32) * static_cast<std::uint32_t>(height);
    const std::uint32_t maskBytes = RowBytes(width, 1) * static_cast<std::uint32_t>(height);
    return kInfoHeaderSize + colourBytes + maskBytes;
}

// A straight-alpha picture at 32 bits per pixel (blue, green, red, alpha) with its header and a
// 1-bit mask that marks the wholly transparent pixels.
void PutFullColourBitmap(LittleEndianBytes& out, const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    PutInfoHeader(out, width, height, 32, FullColourBitmapSize(width, height) - kInfoHeaderSize);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            out.Put8(static_cast<unsigned>(qBlue(pixel)));
            out.Put8(static_cast<unsigned>(qGreen(pixel)));
            out.Put8(static_cast<unsigned>(qRed(pixel)));
            out.Put8(static_cast<unsigned>(qAlpha(pixel)));
        }
    }
    PutMask(out, width, height, [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; });
}

// A picture as a PNG file with 8-bit red, green, blue and alpha, compressed as hard as zlib can,
// with no chunk that could vary from run to run.
QByteArray EncodePng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(0);  // Qt's PNG writer takes quality 0 as the strongest compression
    QImage stored = picture.convertToFormat(QImage::Format_ARGB32);
    // The resolution is written too; left alone it would follow the screen of the machine.
    constexpr int kDotsPerMetreAt96Dpi = 3780;
    stored.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    stored.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    if (!writer.write(stored)) return {};
    return png;
}

}  // namespace

std::vector<unsigned char> WriteIconFile(const PalettedPicture& picture) {
    const int width = picture.width;
    const int height = picture.height;
    const std::uint32_t colourBytes = RowBytes(width, 8) * static_cast<std::uint32_t>(height);
    const std::uint32_t maskBytes = RowBytes(width, 1) * static_cast<std::uint32_t>(height);
    const std::uint32_t imageSize = kInfoHeaderSize + 256 * 4 + colourBytes + maskBytes;
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * width + x); };

    LittleEndianBytes out;
    // 256 colours are written as 0 in the entry's one-byte colour count.
    PutDirectory(out, 1, {{width, height, 0, 1, 8, imageSize}});
    PutInfoHeader(out, width, height, 8, colourBytes + maskBytes);
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const QRgb colour = picture.palette[entry];
        out.Put8(static_cast<unsigned>(qBlue(colour)));
        out.Put8(static_cast<unsigned>(qGreen(colour)));
        out.Put8(static_cast<unsigned>(qRed(colour)));
        out.Put8(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) out.Put8(picture.indexes[at(x, y)]);
        for (int x = width; x < static_cast<int>(RowBytes(width, 8)); ++x) out.Put8(0);
    }
    PutMask(out, width, height, [&](int x, int y) { return bool(picture.transparent[at(x, y)]); });
    return out.Take();
}

std::vector<unsigned char> WriteCursorFile(const QImage& source, QPoint hotspot) {
    const QImage picture = ToStraightAlpha(source);
    const int width = picture.width();
    const int height = picture.height();
    const std::uint32_t colourBytes = RowBytes(width, 32) * static_cast<std::uint32_t>(height);
    const std::uint32_t maskBytes = RowBytes(width, 1) * static_cast<std::uint32_t>(height);
    const std::uint32_t imageSize = kInfoHeaderSize + colourBytes + maskBytes;

    LittleEndianBytes out;
    PutDirectory(out, 2,
                 {{width, height, 0, static_cast<unsigned>(hotspot.x()),
                   static_cast<unsigned>(hotspot.y()), imageSize}});
    PutFullColourBitmap(out, picture);
    return out.Take();
}

std::vector<unsigned char> WriteFullColourIconFile(const std::vector<QImage>& pictures) {
    std::vector<QImage> straight;
    std::vector<QByteArray> pngs;
    std::vector<DirectoryEntry> entries;
    for (const QImage& source : pictures) {
        straight.push_back(ToStraightAlpha(source));
        const QImage& picture = straight.back();
        std::uint32_t imageSize = FullColourBitmapSize(picture.width(), picture.height());
        if (picture.width() == kLargestSide) {
            pngs.push_back(EncodePng(picture));
            if (pngs.back().isEmpty()) return {};
            imageSize = static_cast<std::uint32_t>(pngs.back().size());
        } else {
            pngs.emplace_back();
        }
        entries.push_back({picture.width(), picture.height(), 0, 1, 32, imageSize});
    }
    LittleEndianBytes out;
    PutDirectory(out, 1, entries);
    for (std::size_t index = 0; index < straight.size(); ++index) {
        if (pngs[index].isEmpty()) {
            PutFullColourBitmap(out, straight[index]);
        } else {
            out.PutBytes(pngs[index]);
        }
    }
    return out.Take();
}

}  // namespace lingxi::assets
