/*
 * Keeps one decoded copy of the background and one copy scaled for the scale last asked for.
 */
#include "ScaledBackground.h"

#include "SmoothScaling.h"

namespace lingxi::win32 {

const JpegPicture* ScaledBackground::At(std::span<const unsigned char> data, Scale scale) {
    if (scaled_ && scaledFor_ == scale) return &*scaled_;
    // Dropped before any new work, so a failed decode leaves no picture for an older scale.
    scaled_.reset();
    if (!decoded_) decoded_ = DecodeJpegRows(data);
    if (!decoded_) return nullptr;
    // At 96 DPI the decoded rows are used as they are; elsewhere each side is scaled by the rule.
    scaled_ = scale.IsBase()
                  ? JpegPicture::FromRows(*decoded_)
                  : JpegPicture::FromRows(ScaledSmoothly(*decoded_, scale.Of(decoded_->width),
                                                         scale.Of(decoded_->height)));
    scaledFor_ = scale;
    return scaled_ ? &*scaled_ : nullptr;
}

void ScaledBackground::Release() {
    scaled_.reset();
    decoded_.reset();
}

}  // namespace lingxi::win32
