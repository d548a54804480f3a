/*
 * Feeds 60-byte font records to MakeFont and names what each should give: either the default GUI
 * font, or a resolved family, pixel size and style. Blocks come from SongFontBlock or from a
 * FontDescription with only its height and face set. Family and boldness are read through
 * QFontInfo, so they are the face actually matched on the test machine, not the one requested.
 */
#include "ControlFont.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <climits>
#include <ostream>

#include "FontDescription.h"

namespace lingxi {
namespace {

constexpr const char* SongFamily = "AR PL UMing CN";

// The face bytes go to the start of faceName with no terminator added; every other field keeps
// what a default FontDescription holds.
FontDescription Described(std::int32_t height, std::string_view faceGbk) {
    FontDescription font;
    font.height = height;
    std::copy(faceGbk.begin(), faceGbk.end(), font.faceName.begin());
    return font;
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

TEST_P(MakingAFont, FollowsTheRecord) {
    const FontCase& expected = GetParam();
    const QFont font = MakeFont(expected.block);
    // Default cases compare the whole QFont, so any difference in size or style from the fallback
    // fails.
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

// Blocks of 59 or 61 bytes and an INT_MIN height all fall back to the default font. A negative
// height gives its magnitude as the pixel size (-20 gives 20), and zero gives 12. Both SimSun and
// an unknown face still resolve to the Song family.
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

// A positive height is the whole line, not the glyph size: 40 gives a line of 36 to 40 pixels.
TEST(ControlFont, APositiveHeightIsTheWholeLine) {
    const QFont font = MakeFont(Described(40, "").ToBlock());
    const int line = QFontMetrics(font).height();
    EXPECT_LE(line, 40);
    EXPECT_GE(line, 36);
}

TEST(ControlFont, TheDefaultFontIsTwelvePixelsOfTheSongFace) {
    const QFont font = DefaultGuiFont();
    EXPECT_EQ(QFontInfo(font).family(), SongFamily);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    EXPECT_EQ(QFontMetrics(font).height(), 12);
}

}  // namespace
}  // namespace lingxi
