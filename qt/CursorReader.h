#pragma once

#include <QCursor>
#include <optional>
#include <span>

#include "IconFile.h"

namespace lingxi {

// The first image of a stored cursor file and its hotspot, which lies inside the image.
std::optional<IconFileImage> ReadCursorPicture(std::span<const unsigned char> data);

// The mouse cursor made from a stored cursor file; none when the data cannot make one, and the
// control then keeps the standard arrow. Needs a running QGuiApplication.
std::optional<QCursor> ReadCursor(std::span<const unsigned char> data);

}  // namespace lingxi
