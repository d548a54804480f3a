/*
 * Turns the first image of an icon file into the window icon. ReadIconImage brings it to 32 × 32,
 * and ReadIcon puts that image and a 16 × 16 copy scaled from it into one QIcon.
 */
#include "IconReader.h"

#include <QPixmap>

#include "IconFile.h"

namespace lingxi {

std::optional<QImage> ReadIconImage(std::span<const unsigned char> data) {
    std::optional<IconFileImage> picture = ReadFirstIconFileImage(data, IconFileType::Icon);
    if (!picture) return std::nullopt;
    // An image that is already 32 × 32 is moved out unscaled.
    if (picture->image.size() == QSize(kLargeIconSide, kLargeIconSide)) {
        return std::move(picture->image);
    }
    // The aspect ratio is ignored, so a 48 × 24 image is stretched to 32 × 32.
    return picture->image.scaled(kLargeIconSide, kLargeIconSide, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
}

QIcon ReadIcon(std::span<const unsigned char> data) {
    const std::optional<QImage> large = ReadIconImage(data);
    if (!large) return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(*large));
    icon.addPixmap(QPixmap::fromImage(large->scaled(
        kSmallIconSide, kSmallIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

}  // namespace lingxi
