#include "PictureDecoder.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace lingxi {
namespace {

// Larger pictures are refused before any memory is taken for them.
constexpr JDIMENSION kLargestSide = 8192;

// libjpeg's own handler ends the process on an error; this one jumps back to the decoder.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

[[noreturn]] void LeaveDecoding(j_common_ptr decompression) {
    std::longjmp(reinterpret_cast<ErrorHandler*>(decompression->err)->leave, 1);
}

// libjpeg carries on past damaged data with a warning and invented pixels; a damaged picture
// is no picture.
void LeaveOnWarning(j_common_ptr decompression, int level) {
    if (level < 0) LeaveDecoding(decompression);
}

void SayNothing(j_common_ptr) {}

// Owns a decompression object. Destroying one that was never created is safe: libjpeg then
// has no memory manager to release.
class Decompression {
  public:
    Decompression() = default;
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;
    ~Decompression() { jpeg_destroy_decompress(&info); }

    jpeg_decompress_struct info{};
};

// An error leaves this function by longjmp, so nothing in its frame may own a resource: the
// picture and the decompression object belong to the caller.
bool Decode(jpeg_decompress_struct& info, ErrorHandler& errors, const unsigned char* data,
            unsigned long size, QImage& picture) {
    if (setjmp(errors.leave) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (info.image_width > kLargestSide || info.image_height > kLargestSide) return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) return false;
    picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     QImage::Format_RGB888);
    if (picture.isNull()) return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<QImage> DecodeJpeg(std::span<const unsigned char> data) {
    if (data.empty()) return std::nullopt;
    ErrorHandler errors{};
    Decompression decompression;
    decompression.info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveDecoding;
    errors.manager.emit_message = LeaveOnWarning;
    errors.manager.output_message = SayNothing;
    QImage picture;
    if (!Decode(decompression.info, errors, data.data(), data.size(), picture)) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace lingxi
