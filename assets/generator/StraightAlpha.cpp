/*
 * Gives straight-alpha ARGB32 pixels in one layout. Formats that are not premultiplied go through
 * Qt's conversion; premultiplied ones are brought to ARGB32_Premultiplied and each channel is
 * divided back by alpha in integers.
 */
#include "StraightAlpha.h"

#include <algorithm>

namespace lingxi::assets {
namespace {

// The nearest whole value of premultiplied * 255 / alpha, halves rounded up.
int Unpremultiplied(int premultiplied, int alpha) {
    // Needs alpha above 0. For example, 100 at alpha 128 gives (25500 + 64) / 128 = 199. The min
    // caps channels above alpha, such as 200 at alpha 100, which would give 510.
    return std::min(255, (premultiplied * 255 + alpha / 2) / alpha);
}

}  // namespace

QImage ToStraightAlpha(const QImage& picture) {
    // Pictures in straight alpha, or without alpha, only change their layout here.
    if (picture.pixelFormat().premultiplied() != QPixelFormat::Premultiplied) {
        return picture.convertToFormat(QImage::Format_ARGB32);
    }
    // One 32-bit layout, so every scan line can be read as QRgb.
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            // Zero alpha becomes transparent black without dividing by it.
            to[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                               : qRgba(Unpremultiplied(qRed(from[x]), alpha),
                                       Unpremultiplied(qGreen(from[x]), alpha),
                                       Unpremultiplied(qBlue(from[x]), alpha), alpha);
        }
    }
    return straight;
}

}  // namespace lingxi::assets
