#pragma once

#include <QImage>
#include <optional>
#include <span>

namespace lingxi {

// Decodes a JPEG held in memory into 8-bit red, green and blue rows (QImage::Format_RGB888).
// Damaged, truncated or foreign data gives no picture: the decoder never ends the process,
// never reads outside `data` and reports nothing.
std::optional<QImage> DecodeJpeg(std::span<const unsigned char> data);

}  // namespace lingxi
