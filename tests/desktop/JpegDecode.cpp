/*
 * Reads a whole file into memory and decodes it with libjpeg into a Picture of 8-bit red, green
 * and blue pixels. libjpeg's fatal-error exit is replaced by Leave, which longjmps back to the
 * setjmp in Decode, so a bad file makes Decode return false instead of ending the process.
 * DecodeJpegFile owns the decompressor and destroys it after Decode on both paths, then regroups
 * the interleaved bytes into Rgb pixels.
 */
#include "JpegDecode.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

namespace lingxi::e2e {

namespace {

// `manager` comes first so that the `info->err` pointer, which points at it, can be cast back to
// the whole handler.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

// Jumps back to Decode's setjmp with 1, so Decode returns false; it never returns to libjpeg.
[[noreturn]] void Leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorHandler*>(info->err)->leave, 1);
}

// Nothing in this frame owns a resource, since an error leaves it by longjmp.
bool Decode(jpeg_decompress_struct& info, ErrorHandler& errors,
            const std::vector<unsigned char>& data, std::vector<unsigned char>& rgb, int& width,
            int& height) {
    // setjmp gives 0 on the first pass, and nonzero only when Leave jumps back here.
    if (setjmp(errors.leave) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Three samples per output pixel are needed by the stride and by the regrouping in
    // DecodeJpegFile.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    // For example, a 100-pixel-wide image has 300 bytes per row.
    const std::size_t stride = std::size_t(width) * 3;
    rgb.resize(stride * std::size_t(height));
    // Each call writes one scanline straight into its own row of `rgb`.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<Picture> DecodeJpegFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data(std::istreambuf_iterator<char>(in), {});
    ErrorHandler errors{};
    jpeg_decompress_struct info{};
    // `err` must be set before jpeg_create_decompress runs in Decode.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Leave;
    std::vector<unsigned char> rgb;
    int width = 0;
    int height = 0;
    const bool decoded = Decode(info, errors, data, rgb, width, height);
    // Destroying the decompressor here, outside Decode's frame, lets it run after a longjmp as
    // well as after success.
    jpeg_destroy_decompress(&info);
    if (!decoded) return std::nullopt;
    std::vector<Rgb> pixels(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    return Picture(width, height, std::move(pixels));
}

}  // namespace lingxi::e2e
