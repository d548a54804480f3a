#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <span>

namespace lingxi {

// The two kinds of file that share the icon file layout, as their directory's type field says.
enum class IconFileType : std::uint16_t { Icon = 1, Cursor = 2 };

// The first image of an icon or cursor file, as straight-alpha ARGB32 pixels. For a cursor the
// hotspot is the one stored in the directory entry; an icon has none and gives (0, 0).
struct IconFileImage {
    QImage image;
    QPoint hotspot;
};

// Reads the first image of an icon or cursor file of the given type: a device-independent bitmap
// of 1, 4, 8, 24 or 32 bits per pixel with its 1-bit mask, or an embedded PNG. Every offset and
// size is checked against the data; anything that does not hold together gives no image.
std::optional<IconFileImage> ReadFirstIconFileImage(std::span<const unsigned char> data,
                                                    IconFileType type);

}  // namespace lingxi
