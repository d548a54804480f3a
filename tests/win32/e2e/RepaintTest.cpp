// The window painted again after another window covered it, and the verdict area repainted
// under each new text: what shows there besides the glyphs is the background picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "Covering.h"
#include "HiddenMessage.h"
#include "JpegDecode.h"
#include "Readings.h"

namespace lingxi::e2e {
namespace {

TEST(Repaint, AfterACoverTheWindowIsAsBefore) {
    WineLingxi lingxi;
    // With a text in both labels, so that they are painted again too.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, lingxi.Grab(Verdict)));
    ExpectAsBeforeAfterEachCover(lingxi);
}

// Wine blends the smoothed edges of a text with what lies beneath in steps of its own, not
// along a straight line between the colours: here every pixel more than a few pixels away from
// every stroke must be the picture's own.
constexpr int EdgeReach = 3;

TEST(Repaint, TheVerdictAreaShowsThePictureAroundEachText) {
    const std::optional<Picture> picture =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    const Picture beneath = Tiled(*picture, Verdict);
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    EXPECT_TRUE(clean == beneath) << "the empty verdict area is not the picture";

    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_EQ(
        PixelsChangedAwayFromText(lingxi.Grab(Verdict), beneath, Violet, EngravedCopy, EdgeReach),
        0)
        << "around the hidden message";

    bool blueSeen = false;
    bool redSeen = false;
    for (int press = 1; press <= 20 && !(blueSeen && redSeen); ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const ShownReading reading =
            AskAndRead(lingxi, clean, [&] { lingxi.ClickCentreOf(AskButton); });
        ASSERT_TRUE(reading.verdictFits) << reading.description;
        ASSERT_TRUE(IsOneDigit(reading.first) && IsOneDigit(reading.second));
        if (reading.IsTie()) continue;
        // Blue when the first digit is larger, else red.
        const Rgb ink = *reading.first > *reading.second ? Blue : Red;
        (ink == Blue ? blueSeen : redSeen) = true;
        EXPECT_EQ(
            PixelsChangedAwayFromText(lingxi.Grab(Verdict), beneath, ink, EngravedCopy, EdgeReach),
            0)
            << reading.description;
    }
    EXPECT_TRUE(blueSeen && redSeen) << "not both verdicts in twenty presses";
}

}  // namespace
}  // namespace lingxi::e2e
