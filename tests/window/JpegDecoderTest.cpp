#include "JpegDecoder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

}  // namespace
}  // namespace lingxi
