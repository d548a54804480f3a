#pragma once

#include <QImage>
#include <QPixmap>
#include <future>
#include <optional>
#include <span>

#include "JpegDecoder.h"
#include "Scale.h"

namespace lingxi {

// The background picture at the window's scale: decoded once, and scaled smoothly once for each
// scale the window is drawn at, never for a paint, by the rule the Windows program scales its
// picture with. The pixmap comes in the screen's own pixels, its device pixel ratio the scale's,
// so that a paint copies it pixel for pixel. A picture that does not decode is tried again at
// the next request.
class ScaledBackground {
  public:
    ScaledBackground() = default;
    ScaledBackground(const ScaledBackground&) = delete;
    ScaledBackground& operator=(const ScaledBackground&) = delete;
    // Waits for a preparation still under way.
    ~ScaledBackground() = default;

    // Decodes and scales the picture for the given scale on a thread of its own, while the
    // window is still being made, so that the first paint finds it ready rather than making
    // the window wait for it.
    void Prepare(std::span<const unsigned char> data, Scale scale);

    // The picture at the given scale, or nothing when the data makes no picture.
    const QPixmap* At(std::span<const unsigned char> data, Scale scale);

    // How often the picture has been decoded successfully.
    int Decodes() const { return decodes_; }

  private:
    // What a preparation gives: the decode, and the picture at its scale.
    struct Prepared {
        std::optional<RgbRows> decoded;
        QImage scaled;
        Scale scale;
    };

    void TakePrepared();

    std::future<Prepared> preparing_;
    std::optional<RgbRows> decoded_;
    std::optional<QPixmap> scaled_;
    Scale scaledFor_;
    int decodes_ = 0;
};

// The scale of a screen whose device pixel ratio is the given one, in dots per inch as the
// scaling rule counts them.
Scale ScaleOfPixelRatio(qreal ratio);

}  // namespace lingxi
