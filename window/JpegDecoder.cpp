#include "JpegDecoder.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace lingxi {

namespace {

// Larger pictures are refused before any memory is taken for them. The program's own are a few
// hundred pixels a side. The bound is on the area too: arithmetic coding lets a few hundred bytes
// stand for millions of pixels (past the data's end the decoder reads endless zero bits), and
// each of them costs time.
constexpr JDIMENSION LargestSide = 8192;
constexpr unsigned long LargestArea = 2048UL * 2048UL;
constexpr int RgbComponents = 3;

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
// rows and the decompression object belong to the caller.
bool Decode(jpeg_decompress_struct& info, ErrorHandler& errors, const unsigned char* data,
            unsigned long size, RgbRows& rows) {
    if (setjmp(errors.leave) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (info.image_width > LargestSide || info.image_height > LargestSide ||
        static_cast<unsigned long>(info.image_width) * info.image_height > LargestArea)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != RgbComponents) return false;
    rows.width = static_cast<int>(info.output_width);
    rows.height = static_cast<int>(info.output_height);
    const std::size_t stride = std::size_t{info.output_width} * RgbComponents;
    rows.rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows.rgb.data() + stride * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<RgbRows> DecodeJpegRows(std::span<const unsigned char> data) {
    if (data.empty()) return std::nullopt;
    ErrorHandler errors{};
    Decompression decompression;
    decompression.info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveDecoding;
    errors.manager.emit_message = LeaveOnWarning;
    errors.manager.output_message = SayNothing;
    RgbRows rows;
    if (!Decode(decompression.info, errors, data.data(), static_cast<unsigned long>(data.size()),
                rows))
        return std::nullopt;
    return rows;
}

}  // namespace lingxi
