/*
 * Turns decoded JPEG rows into a GDI bitmap the picture owns; Decode runs the decoder and hands
 * its rows to FromRows, which checks them and builds a 32-bit DIB section.
 */
#include "JpegPicture.h"

#include <cstddef>

namespace lingxi::win32 {

namespace {

// A top-down 32-bit bitmap of the rows, blue, green, red and an unused byte a pixel.
OwnedBitmap ToBitmap(const RgbRows& rows) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = rows.width;
    // Negative height makes the bitmap top-down, matching the rows' order.
    format.bmiHeader.biHeight = -rows.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    OwnedBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return {};
    auto* pixels = static_cast<unsigned char*>(bits);
    const std::size_t count = std::size_t(rows.width) * std::size_t(rows.height);
    for (std::size_t i = 0; i < count; ++i) {
        // Each red, green, blue triple becomes blue, green, red, zero; pixel 2 reads bytes 6 to 8
        // and writes 8 to 11.
        pixels[4 * i + 0] = rows.rgb[3 * i + 2];
        pixels[4 * i + 1] = rows.rgb[3 * i + 1];
        pixels[4 * i + 2] = rows.rgb[3 * i + 0];
        pixels[4 * i + 3] = 0;
    }
    return bitmap;
}

}  // namespace

std::optional<JpegPicture> JpegPicture::Decode(std::span<const unsigned char> data) {
    const std::optional<RgbRows> rows = DecodeJpegRows(data);
    if (!rows) return std::nullopt;
    return FromRows(*rows);
}

std::optional<JpegPicture> JpegPicture::FromRows(const RgbRows& rows) {
    // Too few bytes for width × height × 3 is refused, so ToBitmap never reads past them; a 4 × 2
    // picture needs 24.
    if (rows.width <= 0 || rows.height <= 0 ||
        rows.rgb.size() < std::size_t(rows.width) * std::size_t(rows.height) * 3)
        return std::nullopt;
    OwnedBitmap bitmap = ToBitmap(rows);
    if (!bitmap) return std::nullopt;
    return JpegPicture(std::move(bitmap), rows.width, rows.height);
}

}  // namespace lingxi::win32
