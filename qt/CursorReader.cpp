/*
 * Reads the first image of cursor file data and turns it into a Qt cursor whose hotspot lies
 * within that image.
 */
#include "CursorReader.h"

#include <QPixmap>

namespace lingxi {

std::optional<IconFileImage> ReadCursorPicture(std::span<const unsigned char> data) {
    std::optional<IconFileImage> picture = ReadFirstIconFileImage(data, IconFileType::Cursor);
    // Unreadable data and a hotspot outside the image's rectangle both give no picture.
    if (!picture || !picture->image.rect().contains(picture->hotspot)) return std::nullopt;
    return picture;
}

std::optional<QCursor> ReadCursor(std::span<const unsigned char> data) {
    const std::optional<IconFileImage> picture = ReadCursorPicture(data);
    if (!picture) return std::nullopt;
    const QPixmap pixmap = QPixmap::fromImage(picture->image);
    // A pixmap that cannot be made gives no cursor.
    if (pixmap.isNull()) return std::nullopt;
    return QCursor(pixmap, picture->hotspot.x(), picture->hotspot.y());
}

}  // namespace lingxi
