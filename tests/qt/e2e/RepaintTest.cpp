// The window painted again after another window covered it, and the verdict area repainted
// under each new text: what shows there besides the glyphs is the background picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "Covering.h"
#include "HiddenMessage.h"
#include "JpegDecode.h"
#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

TEST(Repaint, AfterACoverTheWindowIsAsBefore) {
    RunningLingxi lingxi;
    // With a text in both labels, so that they are painted again too.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, lingxi.Grab(Verdict)));
    ExpectAsBeforeAfterEachCover(lingxi);
}

TEST(Repaint, TheVerdictAreaShowsThePictureAroundEachText) {
    const std::optional<Picture> picture =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(picture.has_value());
    const Picture beneath = Tiled(*picture, Verdict);
    RunningLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    EXPECT_TRUE(clean == beneath) << "the empty verdict area is not the picture";

    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_EQ(PixelsNeitherBeneathNorText(lingxi.Grab(Verdict), beneath, Violet, EngravedCopy), 0)
        << "around the hidden message";

    bool blueSeen = false;
    bool redSeen = false;
    for (int press = 1; press <= 20 && !(blueSeen && redSeen); ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const ShownReading reading = AskAndRead(lingxi, clean);
        ASSERT_TRUE(reading.verdictFits) << reading.description;
        ASSERT_TRUE(IsOneDigit(reading.first) && IsOneDigit(reading.second));
        if (reading.IsTie()) continue;
        // Blue when the first digit is larger, else red.
        const Rgb ink = *reading.first > *reading.second ? Blue : Red;
        (ink == Blue ? blueSeen : redSeen) = true;
        EXPECT_EQ(PixelsNeitherBeneathNorText(lingxi.Grab(Verdict), beneath, ink, EngravedCopy), 0)
            << reading.description;
    }
    EXPECT_TRUE(blueSeen && redSeen) << "not both verdicts in twenty presses";
}

}  // namespace
}  // namespace lingxi::e2e
