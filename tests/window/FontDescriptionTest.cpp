/*
 * Checks that a FontDescription turns into a 60-byte block and back. One test checks the layout of
 * the bold Song font block byte by byte, one makes a round trip of a record with every field set,
 * and one shows that any block whose size is not exactly 60 is refused.
 */
#include "FontDescription.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Messages.h"

namespace lingxi {
namespace {

// Sets only the height and the face; the face's bytes are copied to the start of faceName, and
// every other field keeps its default.
FontDescription Described(std::int32_t height, std::string_view faceGbk) {
    FontDescription font;
    font.height = height;
    std::copy(faceGbk.begin(), faceGbk.end(), font.faceName.begin());
    return font;
}

// The height is bytes 0 to 3 and the weight bytes 16 to 19, least significant byte first. Byte 23
// is checked on its own, and the face runs from byte 28 to the end, padded with zero bytes after
// its name.
TEST(FontDescription, TheBoxFontBlockIsTheLittleEndianRecord) {
    const std::vector<unsigned char> block = SongFontBlock(FontDescription::BoldWeight);
    ASSERT_EQ(block.size(), 60u);
    const std::vector<unsigned char> height(block.begin(), block.begin() + 4);
    const std::vector<unsigned char> weight(block.begin() + 16, block.begin() + 20);
    EXPECT_EQ(height, (std::vector<unsigned char>{0xD8, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(weight, (std::vector<unsigned char>{0xBC, 0x02, 0x00, 0x00}));
    EXPECT_EQ(block[23], 134);
    const std::string face(block.begin() + 28, block.end());
    EXPECT_EQ(face.substr(0, face.find('\0')), SongFaceBytes);
    EXPECT_EQ(face.find_first_not_of('\0', SongFaceBytes.size()), std::string::npos);
}

// Each field gets a value of its own, so a dropped or swapped field breaks the equality. The last
// face byte, 0xA1, is above 127 and fills the face to its end.
TEST(FontDescription, EveryFieldSurvivesTheBlock) {
    FontDescription font = Described(-13, "Face");
    font.width = 7;
    font.escapement = -900;
    font.orientation = 900;
    font.weight = 600;
    font.italic = 1;
    font.underline = 2;
    font.strikeOut = 3;
    font.charSet = 4;
    font.outPrecision = 5;
    font.clipPrecision = 6;
    font.quality = 7;
    font.pitchAndFamily = 8;
    font.faceName.back() = 0xA1;
    EXPECT_EQ(FontDescription::FromBlock(font.ToBlock()), font);
}

// Sizes on both sides of 60 are tried, from empty to twice the record, and each must give no
// value.
TEST(FontDescription, OnlyABlockOfSixtyBytesIsARecord) {
    const std::vector<unsigned char> block = SongFontBlock(FontDescription::NormalWeight);
    for (std::size_t size : {0u, 1u, 59u, 61u, 120u}) {
        std::vector<unsigned char> resized = block;
        resized.resize(size);
        EXPECT_FALSE(FontDescription::FromBlock(resized).has_value()) << size << " bytes";
    }
    ASSERT_TRUE(FontDescription::FromBlock(block).has_value());
    EXPECT_EQ(FontDescription::FromBlock(block)->weight, FontDescription::NormalWeight);
}

}  // namespace
}  // namespace lingxi
