#include "ScaledBackground.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>
#include <utility>

#include "SmoothScaling.h"

namespace lingxi {

namespace {

// The decoded picture at the given scale, in the format the window's backing store holds, so
// that neither making the pixmap nor drawing it converts anything.
QImage ImageAt(const RgbRows& decoded, Scale scale) {
    const RgbRows scaled =
        scale.IsBase() ? RgbRows{}
                       : ScaledSmoothly(decoded, scale.Of(decoded.width), scale.Of(decoded.height));
    const RgbRows& rows = scale.IsBase() ? decoded : scaled;
    QImage image(rows.width, rows.height, QImage::Format_RGB888);
    if (image.isNull() || rows.rgb.empty()) return {};
    // A QImage row is padded to a multiple of four bytes; the rows are not.
    const std::size_t stride = std::size_t(rows.width) * 3;
    for (int y = 0; y < rows.height; ++y)
        std::memcpy(image.scanLine(y), rows.rgb.data() + stride * std::size_t(y), stride);
    image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(static_cast<qreal>(scale.Dpi()) / Scale::BaseDpi);
    return image;
}

}  // namespace

void ScaledBackground::Prepare(std::span<const unsigned char> data, Scale scale) {
    if (preparing_.valid() || decoded_) return;
    try {
        preparing_ = std::async(std::launch::async, [data, scale] {
            Prepared prepared{DecodeJpegRows(data), {}, scale};
            if (prepared.decoded) prepared.scaled = ImageAt(*prepared.decoded, scale);
            return prepared;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first paint decodes and scales the picture itself.
    }
}

void ScaledBackground::TakePrepared() {
    if (!preparing_.valid()) return;
    Prepared prepared = preparing_.get();
    if (!prepared.decoded) return;
    decoded_ = std::move(prepared.decoded);
    ++decodes_;
    if (prepared.scaled.isNull()) return;
    scaled_ = QPixmap::fromImage(std::move(prepared.scaled), Qt::NoFormatConversion);
    scaledFor_ = prepared.scale;
}

const QPixmap* ScaledBackground::At(std::span<const unsigned char> data, Scale scale) {
    TakePrepared();
    if (scaled_ && scaledFor_ == scale) return &*scaled_;
    scaled_.reset();
    if (!decoded_) {
        decoded_ = DecodeJpegRows(data);
        if (!decoded_) return nullptr;
        ++decodes_;
    }
    QImage image = ImageAt(*decoded_, scale);
    if (image.isNull()) return nullptr;
    scaled_ = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    scaledFor_ = scale;
    return &*scaled_;
}

Scale ScaleOfPixelRatio(qreal ratio) {
    return Scale(static_cast<int>(std::lround(ratio * Scale::BaseDpi)));
}

}  // namespace lingxi
