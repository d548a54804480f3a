// The Linux program at the toolkit's scale 1.5 and 2, held to the same client size and control
// places and background as the Windows program at 144 and 192 DPI
// (tests/win32/e2e/ScalingTest.cpp): each length of the window at scale one multiplied and rounded
// by the rule of ScaledLayout.h. With LINGXI_SCREENSHOT_150=<file> in the environment, the window
// at scale 1.5 with its frame is saved there after a reading, for the README.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "JpegDecode.h"
#include "RunningLingxi.h"
#include "ScaledLayout.h"
#include "ScaledPicture.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// Whether any pixel of `area` is exactly `colour`.
bool Holds(const Picture& picture, const Rect& area, Rgb colour) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (picture.At(x, y) == colour) return true;
    return false;
}

struct ToolkitScale {
    const char* factor;  // as QT_SCALE_FACTOR reads it
    int dpi;             // the Windows resolution it stands for
};

class Scaling : public testing::TestWithParam<ToolkitScale> {};

TEST_P(Scaling, TheWindowIsTheWindowsProgramsAtTheSameScale) {
    const auto [factor, dpi] = GetParam();
    RunningLingxi lingxi(RunningLingxi::Options{
        .environment = {std::string("QT_SCALE_FACTOR=") + factor},
    });
    EXPECT_EQ(lingxi.Client().width, ScaledLength(BaseClientWidth, dpi));
    EXPECT_EQ(lingxi.Client().height, ScaledLength(BaseClientHeight, dpi));
    const Picture shown = lingxi.GrabClient();

    // Each box's colour fills it inside its scaled edge and reaches no further than its scaled
    // rectangle, as on Windows.
    const int edge = ScaledLength(2, dpi);
    const struct {
        Rect box;
        Rgb back;
    } boxes[] = {{FirstBox, Green}, {SecondBox, Red}};
    for (const auto& [box, back] : boxes) {
        const Rect place = ScaledRect(box, dpi);
        EXPECT_TRUE(Fills(shown, Inset(place, edge), back)) << factor;
        // Just outside: the strip beyond the right edge and the row below.
        EXPECT_FALSE(Holds(shown, {place.x + place.width, 0, 1, place.height}, back)) << factor;
        EXPECT_FALSE(Holds(shown, {place.x, place.y + place.height, place.width, 1}, back))
            << factor;
    }

    // The picture between the boxes and the explanation, and below the explanation where the
    // verdict area is still empty, is the test's own decode scaled smoothly and tiled in scaled
    // units, as on Windows; the tolerance tells it from a stretch by repeated pixels.
    const std::optional<Picture> decoded =
        DecodeJpegFile(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg");
    ASSERT_TRUE(decoded.has_value());
    const auto [smoothTiles, stretchedTiles] = TilesAt(*decoded, dpi);
    const int clientWidth = lingxi.Client().width;
    const int belowExplanation = ScaledLength(Verdict.y, dpi);
    for (const Rect& pictureAlone :
         {Rect{0, ScaledLength(80, dpi), clientWidth, ScaledLength(24, dpi)},
          Rect{0, belowExplanation, clientWidth, lingxi.Client().height - belowExplanation}}) {
        EXPECT_LE(LargestDifferenceFromTiles(shown, pictureAlone, smoothTiles), PictureTolerance)
            << factor << ": rows " << pictureAlone.y << " to "
            << pictureAlone.y + pictureAlone.height;
        EXPECT_GT(LargestDifferenceFromTiles(shown, pictureAlone, stretchedTiles), PictureTolerance)
            << factor;
    }

    // A click at the middle of the scaled button asks: both boxes then show a digit.
    const Rect button = ScaledRect(AskButton, dpi);
    lingxi.ClickAt(button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_TRUE(WaitUntil([&] {
        const Picture now = lingxi.GrabClient();
        return !Fills(now, Inset(ScaledRect(FirstBox, dpi), edge), Green) &&
               !Fills(now, Inset(ScaledRect(SecondBox, dpi), edge), Red);
    })) << "a click on the button asked nothing";

    const char* file = std::getenv("LINGXI_SCREENSHOT_150");
    if (file == nullptr || dpi != 144) return;
    lingxi.X().MovePointer(0, 0);
    const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(lingxi.X().Grab(*frame).SaveAsPng(file)) << "cannot write " << file;
}

INSTANTIATE_TEST_SUITE_P(ToolkitScales, Scaling,
                         testing::Values(ToolkitScale{"1.5", 144}, ToolkitScale{"2", 192}),
                         [](const testing::TestParamInfo<ToolkitScale>& info) {
                             return "At" + std::to_string(info.param.dpi) + "Dpi";
                         });

}  // namespace
}  // namespace lingxi::e2e
