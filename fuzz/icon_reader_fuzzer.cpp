// Feeds arbitrary bytes to the icon reader: an image it gives is 32 × 32, and exactly the data
// that gives an image gives a window icon.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzingApplication.h"
#include "IconReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lingxi::fuzzing::StartFuzzingApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    const std::optional<QImage> image = lingxi::ReadIconImage(bytes);
    if (image && image->size() != QSize(lingxi::kLargeIconSide, lingxi::kLargeIconSide)) {
        std::abort();
    }
    if (lingxi::ReadIcon(bytes).isNull() == image.has_value()) std::abort();
    return 0;
}
