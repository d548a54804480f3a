#pragma once

#include <QImage>
#include <QPoint>
#include <cstddef>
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

// How many images the directory of an icon or cursor file of the given type lists: 0 when the
// directory is not whole or the file is of another type.
std::size_t IconFileImageCount(std::span<const unsigned char> data, IconFileType type);

// The image of the directory's entry `index`, counted from 0, read and checked as above.
std::optional<IconFileImage> ReadIconFileImage(std::span<const unsigned char> data,
                                               IconFileType type, std::size_t index);

}  // namespace lingxi
