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
