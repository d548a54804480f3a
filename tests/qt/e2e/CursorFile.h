#pragma once

#include <filesystem>
#include <optional>

#include "XConnection.h"

namespace lingxi::e2e {

// The first image of a cursor file as the X server would show it as the pointer: its 32-bit
// pixels with their alpha, premultiplied, and its hotspot. Read here on the file format's own
// terms, apart from the program's reader, and only for the 32-bit images the committed cursors
// hold; nothing for any other file.
std::optional<PointerImage> ReadCursorFile(const std::filesystem::path& file);

}  // namespace lingxi::e2e
