#include "JpegDecoder.h"

#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Background() {
    std::ifstream file(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg",
                       std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

TEST(JpegDecoder, GivesTightRgbRowsOfThePicture) {
    const Bytes jpeg = Background();
    ASSERT_FALSE(jpeg.empty());
    const std::optional<RgbRows> rows = DecodeJpegRows(jpeg);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->width, 263);
    EXPECT_EQ(rows->height, 275);
    EXPECT_EQ(rows->rgb.size(), std::size_t{263} * 275 * 3);
}

// Pixels of the committed picture as libjpeg's own decompression, called directly by the tests'
// decoder, gives them in red, green and blue: in the plain grey of the upper left, in the figure
// at the lower right, at the four corners and across rows, so that a shifted row, a swapped
// channel or a different upsampling of the colours shows.
TEST(JpegDecoder, GivesThePixelsLibjpegDecodes) {
    const std::optional<RgbRows> rows = DecodeJpegRows(Background());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->rgb.size(), std::size_t{263} * 275 * 3);
    const struct {
        int x;
        int y;
        int red;
        int green;
        int blue;
    } pixels[] = {
        {0, 0, 208, 208, 210},     {262, 0, 208, 208, 210},   {0, 274, 208, 208, 210},
        {262, 274, 247, 206, 126}, {131, 137, 231, 191, 132}, {200, 200, 250, 222, 201},
        {100, 250, 213, 213, 215}, {50, 50, 208, 208, 210},   {230, 120, 232, 190, 130},
        {7, 9, 208, 208, 210},     {181, 263, 247, 210, 130},
    };
    for (const auto& [x, y, red, green, blue] : pixels) {
        const std::size_t at = (std::size_t(y) * 263 + std::size_t(x)) * 3;
        EXPECT_EQ(int{rows->rgb[at]}, red) << x << "," << y;
        EXPECT_EQ(int{rows->rgb[at + 1]}, green) << x << "," << y;
        EXPECT_EQ(int{rows->rgb[at + 2]}, blue) << x << "," << y;
    }
}

TEST(JpegDecoder, GivesNothingForDamagedData) {
    const Bytes jpeg = Background();
    ASSERT_FALSE(jpeg.empty());
    Bytes truncated = jpeg;
    truncated.resize(jpeg.size() / 2);
    Bytes noMarker = jpeg;
    noMarker[0] = 0;
    for (const Bytes& damaged : {Bytes{}, truncated, noMarker})
        EXPECT_FALSE(DecodeJpegRows(damaged).has_value()) << damaged.size() << " bytes";
    // A failure leaves nothing behind that spoils the next picture.
    EXPECT_TRUE(DecodeJpegRows(jpeg).has_value());
}

// A grey picture of one shade, arithmetic-coded: a few hundred bytes for millions of pixels.
Bytes FlatArithmeticPicture(JDIMENSION width, JDIMENSION height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    info.arith_code = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(width, 128);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(output, &std::free);
    return Bytes(output, output + size);
}

// Pictures of more than 2048 × 2048 pixels are refused, whatever their shape: a tiny file must
// not cost the time of millions of pixels.
TEST(JpegDecoder, GivesNothingForAPictureOfMoreThanFourMegapixels) {
    const std::optional<RgbRows> largest = DecodeJpegRows(FlatArithmeticPicture(4096, 1024));
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->width, 4096);
    EXPECT_EQ(largest->height, 1024);
    EXPECT_EQ(largest->rgb[0], 128);
    EXPECT_FALSE(DecodeJpegRows(FlatArithmeticPicture(4096, 1025)).has_value());
    EXPECT_FALSE(DecodeJpegRows(FlatArithmeticPicture(2049, 2049)).has_value());
}

}  // namespace
}  // namespace lingxi
