/*
 * Checks the 60-byte record that FontDescription writes and reads, and the fonts that MakeFont and
 * DefaultGuiFont build from such records. The layout test reads fixed offsets of the box font
 * block. The round trip sets every field to its own value, so a swapped or dropped field shows.
 * The parameter cases pass blocks of the wrong length, extreme heights and unknown faces through
 * MakeFont.
 */
#include "FontDescription.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <climits>
#include <ostream>

#include "GbkCodec.h"
#include "Messages.h"

namespace lingxi {
namespace {

constexpr const char* SongFamily = "AR PL UMing CN";

// Copies the face bytes to the start of faceName with no terminator; the remaining bytes are
// whatever a default FontDescription holds.
FontDescription Described(std::int32_t height, std::string_view faceGbk) {
    FontDescription font;
    font.height = height;
    std::copy(faceGbk.begin(), faceGbk.end(), font.faceName.begin());
    return font;
}

TEST(FontDescription, TheBoxFontBlockIsTheLittleEndianRecord) {
    const std::vector<unsigned char> block = SongFontBlock(FontDescription::BoldWeight);
    // The height lies in bytes 0 to 3 and the weight in bytes 16 to 19, least significant byte
    // first; byte 23 is compared with a fixed value.
    ASSERT_EQ(block.size(), 60u);
    const std::vector<unsigned char> height(block.begin(), block.begin() + 4);
    const std::vector<unsigned char> weight(block.begin() + 16, block.begin() + 20);
    EXPECT_EQ(height, (std::vector<unsigned char>{0xD8, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(weight, (std::vector<unsigned char>{0xBC, 0x02, 0x00, 0x00}));
    EXPECT_EQ(block[23], 134);
    // The face takes bytes 28 to 59, 32 bytes in all; after SongFaceBytes every byte must be zero.
    const std::string face(block.begin() + 28, block.end());
    EXPECT_EQ(face.substr(0, face.find('\0')), SongFaceBytes);
    EXPECT_EQ(face.find_first_not_of('\0', SongFaceBytes.size()), std::string::npos);
}

TEST(FontDescription, EveryFieldSurvivesTheBlock) {
    // Each field gets a distinct value, so one written at another's offset would break equality
    // after FromBlock.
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
    // A nonzero last face byte checks that the round trip keeps all 32 face bytes, even with no
    // terminator.
    font.faceName.back() = 0xA1;
    EXPECT_EQ(FontDescription::FromBlock(font.ToBlock()), font);
}

struct FontCase {
    const char* name;
    std::vector<unsigned char> block;
    bool isDefault;
    int pixelSize;
    bool bold;
    bool italic;
    bool underline;
    friend void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }
};

class MakingAFont : public ::testing::TestWithParam<FontCase> {};

// QFontInfo reports the font actually matched, so family and boldness are what the system
// supplies; pixel size, italic and underline are read from the request itself.
TEST_P(MakingAFont, FollowsTheRecord) {
    const FontCase& expected = GetParam();
    const QFont font = MakeFont(expected.block);
    if (expected.isDefault) {
        EXPECT_EQ(font, DefaultGuiFont());
        return;
    }
    EXPECT_EQ(QFontInfo(font).family(), SongFamily);
    EXPECT_EQ(font.pixelSize(), expected.pixelSize);
    EXPECT_EQ(QFontInfo(font).bold(), expected.bold);
    EXPECT_EQ(font.italic(), expected.italic);
    EXPECT_EQ(font.underline(), expected.underline);
}

std::vector<unsigned char> Resized(std::vector<unsigned char> block, std::size_t size) {
    block.resize(size);
    return block;
}

std::vector<unsigned char> Styled() {
    FontDescription font = Described(-20, "SimSun");
    font.weight = 400;
    font.italic = 1;
    font.underline = 1;
    return font.ToBlock();
}

// The lengths 59 and 61 show that only a block of exactly 60 bytes is read, and an INT_MIN height
// also falls back. Otherwise a negative height is the pixel size (-16 gives 16), zero gives 12,
// and weight 700 is bold while 400 is not.
INSTANTIATE_TEST_SUITE_P(
    Blocks, MakingAFont,
    ::testing::Values(
        FontCase{"Empty", {}, true, 0, false, false, false},
        FontCase{"TooShort", Resized(SongFontBlock(700), 59), true, 0, false, false, false},
        FontCase{"TooLong", Resized(SongFontBlock(700), 61), true, 0, false, false, false},
        FontCase{"HugeHeight", Described(INT_MIN, "").ToBlock(), true, 0, false, false, false},
        FontCase{"SongBold", SongFontBlock(700), false, 40, true, false, false},
        FontCase{"SongNormal", SongFontBlock(400), false, 40, false, false, false},
        FontCase{"StyledSimSun", Styled(), false, 20, false, true, true},
        FontCase{"UnknownFace", Described(-16, "NoSuchFace").ToBlock(), false, 16, false, false,
                 false},
        FontCase{"NoHeight", Described(0, "").ToBlock(), false, 12, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A positive height counts the whole line: 40 must give a line between 36 and 40 pixels high.
TEST(FontDescription, APositiveHeightIsTheWholeLine) {
    const QFont font = MakeFont(Described(40, "").ToBlock());
    const int line = QFontMetrics(font).height();
    EXPECT_LE(line, 40);
    EXPECT_GE(line, 36);
}

// Both the requested pixel size and the measured line height must be 12, the line height other
// widget tests build on.
TEST(FontDescription, TheDefaultFontIsTwelvePixelsOfTheSongFace) {
    const QFont font = DefaultGuiFont();
    EXPECT_EQ(QFontInfo(font).family(), SongFamily);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    EXPECT_EQ(QFontMetrics(font).height(), 12);
}

}  // namespace
}  // namespace lingxi
