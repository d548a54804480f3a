#pragma once

#include <filesystem>
#include <optional>

#include "Picture.h"

namespace lingxi::e2e {

// A JPEG file decoded by libjpeg itself into 8-bit red, green and blue; nothing for a file that
// does not decode.
std::optional<Picture> DecodeJpegFile(const std::filesystem::path& file);

}  // namespace lingxi::e2e
