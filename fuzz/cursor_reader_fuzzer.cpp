// Feeds arbitrary bytes to the cursor reader: a picture it gives has its hotspot inside, and
// exactly the data that gives a picture gives a cursor.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "CursorReader.h"
#include "FuzzingApplication.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lingxi::fuzzing::StartFuzzingApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    const std::optional<lingxi::IconFileImage> picture = lingxi::ReadCursorPicture(bytes);
    if (picture && !picture->image.rect().contains(picture->hotspot)) std::abort();
    const std::optional<QCursor> cursor = lingxi::ReadCursor(bytes);
    if (cursor.has_value() != picture.has_value()) std::abort();
    return 0;
}
