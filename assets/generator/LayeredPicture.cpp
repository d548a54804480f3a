/*
 * Keeps one straight-alpha colour per pixel in doubles, starting fully transparent. Each call to
 * Lay composites a colour over what is already there, and ToImage rounds the result to 8-bit
 * ARGB32. Lay may be called any number of times before ToImage, and later layers land on top.
 */
#include "LayeredPicture.h"

#include <algorithm>
#include <cmath>

namespace lingxi::assets {
namespace {

// Clamps first and then rounds to nearest, so 254.6 gives 255 and -3 gives 0.
int ToByte(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

LayeredPicture::LayeredPicture(QSize size)
    : size(size), pixels(static_cast<std::size_t>(size.width() * size.height())) {}

void LayeredPicture::Lay(const Coverage& stencil, QColor colour, double opacity) {
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The stencil's cover times the opacity, held to 0..1, is this layer's alpha at the
            // pixel.
            const double alpha = std::clamp(stencil.At(x, y) * opacity, 0.0, 1.0);
            // Skipping zero alpha also keeps `total` above zero, so the divisions below never
            // divide by zero.
            if (alpha <= 0.0) continue;
            Pixel& below = pixels[static_cast<std::size_t>(y * size.width() + x)];
            // Straight-alpha "over": the layer below shows through by 1 - alpha. For example,
            // alpha 0.5 over an opaque pixel gives belowShare 0.5 and total 1, so each channel
            // ends halfway between the two colours.
            const double belowShare = below.alpha * (1.0 - alpha);
            const double total = alpha + belowShare;
            below.red = (colour.red() * alpha + below.red * belowShare) / total;
            below.green = (colour.green() * alpha + below.green * belowShare) / total;
            below.blue = (colour.blue() * alpha + below.blue * belowShare) / total;
            below.alpha = total;
        }
    }
}

QImage LayeredPicture::ToImage() const {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Pixel& pixel = pixels[static_cast<std::size_t>(y * size.width() + x)];
            // A pixel whose alpha rounds to 0 is written as transparent black, whatever colour it
            // kept.
            const int alpha = ToByte(pixel.alpha * 255.0);
            line[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                                 : qRgba(ToByte(pixel.red), ToByte(pixel.green), ToByte(pixel.blue),
                                         alpha);
        }
    }
    return image;
}

}  // namespace lingxi::assets
