#pragma once

#include <QIcon>
#include <QImage>
#include <optional>
#include <span>

namespace lingxi {

// The side of the program icon as stored, and of the small icon scaled from it.
inline constexpr int kLargeIconSide = 32;
inline constexpr int kSmallIconSide = 16;

// The first image of a stored icon file, brought to 32 × 32 if it has another size.
std::optional<QImage> ReadIconImage(std::span<const unsigned char> data);

// The window icon at 32 × 32 and at 16 × 16, the small one scaled smoothly from the large one;
// a null icon when the data holds no usable image. Needs a running QGuiApplication.
QIcon ReadIcon(std::span<const unsigned char> data);

}  // namespace lingxi
