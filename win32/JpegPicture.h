#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "Handles.h"
#include "JpegDecoder.h"

namespace lingxi::win32 {

// A JPEG picture decoded with libjpeg into a bitmap the window draws from: 8 bits each of red,
// green and blue, top row first.
class JpegPicture {
  public:
    // Nothing when the data is not a whole, undamaged JPEG picture.
    static std::optional<JpegPicture> Decode(std::span<const unsigned char> data);
    // The bitmap of rows decoded before; nothing when no bitmap can be made of them.
    static std::optional<JpegPicture> FromRows(const RgbRows& rows);

    HBITMAP Bitmap() const { return bitmap_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    JpegPicture(OwnedBitmap bitmap, int width, int height)
        : bitmap_(std::move(bitmap)), width_(width), height_(height) {}

    OwnedBitmap bitmap_;
    int width_;
    int height_;
};

}  // namespace lingxi::win32
