/*
 * Encodes a QImage as an in-memory JPEG through libjpeg and searches the quality scale for a file
 * near a wanted size. EncodeJpeg converts to 8-bit RGB, sets up a Compression-owned object, feeds
 * rows top to bottom and copies libjpeg's output buffer into a vector; EncodeJpegNearSize calls it
 * once per quality from 1 upward.
 */
#include "JpegWriter.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace lingxi::assets {
namespace {

// Owns a compression object. libjpeg's own error handler ends this tool with its message,
// which is the right end for a generator fed only with its own pictures.
class Compression {
  public:
    Compression() {
        // The error manager is attached before jpeg_create_compress, which needs it to report
        // failures.
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
    }
    Compression(const Compression&) = delete;
    Compression& operator=(const Compression&) = delete;
    ~Compression() { jpeg_destroy_compress(&info); }

    jpeg_compress_struct info{};

  private:
    jpeg_error_mgr errors{};
};

struct FreeMemory {
    void operator()(unsigned char* memory) const { std::free(memory); }
};

}  // namespace

std::vector<unsigned char> EncodeJpeg(const QImage& source, int quality) {
    const QImage picture = source.convertToFormat(QImage::Format_RGB888);
    Compression compression;
    jpeg_compress_struct& info = compression.info;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so colour space and component count go before it,
    // and fields it resets are changed only after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;  // dots per inch
    info.X_density = 72;
    info.Y_density = 72;
    // With the other two components at 1 × 1, this gives the first component twice their
    // resolution in each direction.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int component = 1; component < 3; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows it is given, though its signature says otherwise.
        auto* row =
            const_cast<JSAMPROW>(picture.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer is final only after jpeg_finish_compress; the guard frees it once the bytes are
    // copied.
    const std::unique_ptr<unsigned char, FreeMemory> written(buffer);
    return {written.get(), written.get() + size};
}

SizedJpeg EncodeJpegNearSize(const QImage& picture, std::size_t wantedBytes,
                             std::size_t mostBytes) {
    SizedJpeg best;
    for (int quality = 1; quality <= 100; ++quality) {
        std::vector<unsigned char> bytes = EncodeJpeg(picture, quality);
        // Stops at the first quality over mostBytes, taking higher quality to mean a larger file;
        // if quality 1 is already too big, best keeps quality 0 and no bytes.
        if (bytes.size() > mostBytes) break;
        const auto distance = [wantedBytes](std::size_t size) {
            return size > wantedBytes ? size - wantedBytes : wantedBytes - size;
        };
        // The strict < keeps the lower quality when two files are equally close.
        if (best.bytes.empty() || distance(bytes.size()) < distance(best.bytes.size())) {
            best = {quality, std::move(bytes)};
        }
    }
    return best;
}

}  // namespace lingxi::assets
