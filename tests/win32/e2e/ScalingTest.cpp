// The Windows program on screens of 96, 120, 144 and 192 dots per inch, each in a Wine prefix of
// its own with that resolution set: the resolution the program reads, its client area and
// controls, the boxes, digits, texts, background and cursor all by the one rule of ScaledLayout.h.
// With LINGXI_SCREENSHOT_150=<file> in the environment, the window at 144 DPI with its frame is
// saved there after its readings, for the README.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JpegDecode.h"
#include "ScaledLayout.h"
#include "ScaledPicture.h"
#include "Waiting.h"
#include "WindowReading.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

class Scaling : public testing::TestWithParam<int> {};

TEST_P(Scaling, TheWindowFollowsTheScreensResolution) {
    const int dpi = GetParam();
    WineLingxi lingxi(WineLingxi::Options{.dpi = dpi});
    const int clientWidth = ScaledLength(BaseClientWidth, dpi);
    const int clientHeight = ScaledLength(BaseClientHeight, dpi);

    // The system's view: the program reads the prefix's resolution through its manifest, and its
    // window and controls lie where the rule puts them.
    const std::optional<WindowAsSystemKnowsIt> system = ReadWindow(lingxi);
    ASSERT_TRUE(system.has_value()) << "the stand-in found no window";
    EXPECT_NE(system->manifest.find("PerMonitorV2, PerMonitor"), std::string::npos)
        << system->manifest;
    EXPECT_EQ(system->dpi, dpi);
    EXPECT_EQ(system->clientWidth, clientWidth);
    EXPECT_EQ(system->clientHeight, clientHeight);
    const std::multimap<std::string, Rect> expected = {
        {"edit", ScaledRect(FirstBox, dpi)},
        {"edit", ScaledRect(SecondBox, dpi)},
        {"button", ScaledRect(AskButton, dpi)},
        {"lingxitranslabel", ScaledRect(Explanation, dpi)},
        {"lingxitranslabel", ScaledRect(Verdict, dpi)},
    };
    for (const auto& [name, place] : expected) {
        const auto [first, last] = system->controls.equal_range(name);
        EXPECT_TRUE(
            std::any_of(first, last, [&](const auto& found) { return found.second == place; }))
            << name << " at " << place.x << "," << place.y << " " << place.width << "x"
            << place.height;
    }
    EXPECT_EQ(system->controls.size(), expected.size());
    EXPECT_GE(system->largeIconSize, dpi < 144 ? 32 : ScaledLength(32, dpi));
    EXPECT_GE(system->smallIconSize, dpi < 144 ? 16 : ScaledLength(16, dpi));

    // The screen's view.
    ASSERT_EQ(lingxi.Client().width, clientWidth);
    ASSERT_EQ(lingxi.Client().height, clientHeight);
    const Picture clean = lingxi.GrabClient();

    // The boxes' colours fill them inside their scaled edges.
    const int edge = ScaledLength(2, dpi);
    EXPECT_TRUE(Fills(clean, Inset(ScaledRect(FirstBox, dpi), edge), Green));
    EXPECT_TRUE(Fills(clean, Inset(ScaledRect(SecondBox, dpi), edge), Red));

    // The picture between the boxes and the explanation, and below the explanation where the
    // verdict area is still empty, the strip along the right edge with them, is the test's own
    // decode scaled smoothly and tiled in scaled units.
    const std::optional<Picture> decoded =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(decoded.has_value());
    const auto [smoothTiles, stretchedTiles] = TilesAt(*decoded, dpi);
    const int belowExplanation = ScaledLength(Verdict.y, dpi);
    for (const Rect& pictureAlone :
         {Rect{0, ScaledLength(80, dpi), clientWidth, ScaledLength(24, dpi)},
          Rect{0, belowExplanation, clientWidth, clientHeight - belowExplanation}}) {
        EXPECT_LE(LargestDifferenceFromTiles(clean, pictureAlone, smoothTiles), PictureTolerance)
            << "rows " << pictureAlone.y << " to " << pictureAlone.y + pictureAlone.height;
        // The tolerance tells a smooth picture from a stretched one.
        if (dpi != BaseDpi) {
            EXPECT_GT(LargestDifferenceFromTiles(clean, pictureAlone, stretchedTiles),
                      PictureTolerance);
        }
    }

    // The explanation whole: its three lines (the second wrapped, its two rows touching through
    // the engraved copy), the third inside the label.
    const Rect explanation = ScaledRect(Explanation, dpi);
    const auto lines = InkLines(clean, explanation, smoothTiles, InkTolerance);
    std::string runs;
    for (const auto& [top, bottom] : lines)
        runs += std::to_string(top) + "-" + std::to_string(bottom) + " ";
    ASSERT_EQ(lines.size(), 3U) << "lines of the explanation: " << runs;
    EXPECT_LT(lines.back().second, explanation.y + explanation.height - 1)
        << "the third line reaches the label's bottom edge";

    // A reading by Space, the button having the focus, and then by a click.
    const Rect first = ScaledRect(FirstBox, dpi);
    const Rect second = ScaledRect(SecondBox, dpi);
    // Before it the boxes hold their colour and nothing else.
    lingxi.X().PressKeys({XK_space});
    Picture asked = clean;
    EXPECT_TRUE(WaitUntil([&] {
        asked = lingxi.GrabClient();
        return !Fills(asked, Inset(first, edge), Green) && !Fills(asked, Inset(second, edge), Red);
    })) << "Space asked nothing";
    const Picture bySpace = asked;
    bool changed = false;
    for (int press = 0; press < 8 && !changed; ++press) {
        lingxi.ClickCentreOf(ScaledRect(AskButton, dpi));
        changed = WaitUntil([&] {
            asked = lingxi.GrabClient();
            return !(asked.Part(first) == bySpace.Part(first)) ||
                   !(asked.Part(second) == bySpace.Part(second));
        });
    }
    EXPECT_TRUE(changed) << "clicks on the button asked nothing";

    // The verdict, when the digits call for one, whole inside its label.
    const Rect verdict = ScaledRect(Verdict, dpi);
    for (const Rgb ink : {Blue, Red}) {
        if (NewPixelsNear(asked.Part(verdict), clean.Part(verdict), ink) < MinimumInk) continue;
        const auto verdictLines = InkLines(asked, verdict, smoothTiles, InkTolerance);
        ASSERT_FALSE(verdictLines.empty());
        EXPECT_LT(verdictLines.back().second, verdict.y + verdict.height - 1)
            << "the verdict's last line is cut";
    }

    // The cursor over the button at the system's cursor size for the resolution, which is 32
    // pixels at 96 DPI and grows with it.
    const int cursorSize = system->cursorSize;
    EXPECT_GE(cursorSize, dpi < 144 ? 32 : ScaledLength(32, dpi));
    std::optional<PointerImage> seen;
    const Rect button = ScaledRect(AskButton, dpi);
    lingxi.X().MovePointer(lingxi.Client().x + button.x + button.width / 2,
                           lingxi.Client().y + button.y + button.height / 2);
    EXPECT_TRUE(WaitUntil([&] {
        seen = lingxi.X().PointerNow();
        return seen && seen->width == cursorSize && seen->height == cursorSize;
    })) << (seen ? std::to_string(seen->width) + "x" + std::to_string(seen->height)
                 : std::string("no pointer"));

    const char* file = std::getenv("LINGXI_SCREENSHOT_150");
    if (file == nullptr || dpi != 144) return;
    lingxi.X().MovePointer(0, 0);
    EXPECT_TRUE(lingxi.X().Grab(lingxi.Frame()).SaveAsPng(file)) << "cannot write " << file;
}

// The height of the digit 8 typed into the first box, once the focus has left the box with its
// caret.
std::optional<int> DigitHeightAt(int dpi) {
    WineLingxi lingxi(WineLingxi::Options{.dpi = dpi});
    const Rect box = Inset(ScaledRect(FirstBox, dpi), ScaledLength(2, dpi));
    // Row 40 lies inside the box's text band, which takes the focus.
    lingxi.ClickAt(box.x + box.width / 2, ScaledLength(40, dpi));
    lingxi.X().PressKeys({XK_8});
    lingxi.X().PressKeys({XK_Tab});
    std::optional<Rect> ink;
    WaitUntil([&] {
        ink = BoundsNear(lingxi.GrabClient(), box, Red, 0);
        return ink.has_value();
    });
    if (!ink) return std::nullopt;
    return ink->height;
}

// The same digit, so that the Song face's digits of different heights do not blur the ratio.
TEST(ScalingDigits, AtTwiceTheResolutionADigitIsTwiceAsTall) {
    const std::optional<int> single = DigitHeightAt(BaseDpi);
    const std::optional<int> twice = DigitHeightAt(2 * BaseDpi);
    ASSERT_TRUE(single && twice) << "no digit shown";
    // The face is hinted at each size on its own grid: the 8 measures 25 px at 40 px and 53 px
    // at 80 px. An unscaled face (25) or one scaled by another ratio is far outside.
    EXPECT_NEAR(*twice, 2 * *single, 4) << "96 DPI: " << *single;
}

INSTANTIATE_TEST_SUITE_P(Dpi, Scaling, testing::Values(96, 120, 144, 192),
                         [](const testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace lingxi::e2e
