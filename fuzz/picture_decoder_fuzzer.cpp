// Feeds arbitrary bytes to the JPEG decoder: it must give a whole RGB picture or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QImage> picture = lingxi::DecodeJpeg(std::span(data, size));
    if (picture && (picture->isNull() || picture->format() != QImage::Format_RGB888)) {
        std::abort();
    }
    return 0;
}
