#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "JpegDecoder.h"
#include "JpegPicture.h"
#include "Scale.h"

namespace lingxi::win32 {

// The background picture at the window's resolution: decoded once, and scaled smoothly once for
// each resolution the window is drawn at, never for a paint. A picture that does not decode is
// tried again at the next request.
class ScaledBackground {
  public:
    // The picture at the given scale, or nothing when the data makes no picture.
    const JpegPicture* At(std::span<const unsigned char> data, Scale scale);
    void Release();

  private:
    std::optional<RgbRows> decoded_;
    std::optional<JpegPicture> scaled_;
    Scale scaledFor_;
};

}  // namespace lingxi::win32
