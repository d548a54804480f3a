// One reading, as a person sees it, at the toolkit's scale factors one and two. With
// LINGXI_SCREENSHOT=<file> (scale one) or LINGXI_SCREENSHOT_2X=<file> (scale two) in the
// environment, the window with its frame is also written there as a PNG picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

struct Scaling {
    int scale;
    const char* screenshotSetting;
};

void PrintTo(const Scaling& scaling, std::ostream* out) {
    *out << "scale " << scaling.scale;
}

class Screenshot : public testing::TestWithParam<Scaling> {};

// The text band of a box: rows 20 to 59 of the layout.
Rect BandOf(const Rect& box) {
    return {box.x + 2, 20, box.width - 4, 40};
}

TEST_P(Screenshot, AReadingShowsDigitsInTheBoxColoursAndAVerdict) {
    const int scale = GetParam().scale;
    RunningLingxi lingxi(RunningLingxi::Options{.scale = scale});
    const Picture clean = lingxi.GrabClient();
    // A tie writes no verdict, and the picture should show one.
    const ShownReading shown = AskUntilAVerdictShows(lingxi, clean.Part(lingxi.Scaled(Verdict)));
    ASSERT_TRUE(shown.verdictFits) << shown.description;
    ASSERT_FALSE(shown.IsTie()) << "ten ties in a row";

    // Reading the boxes back left the text of one selected. One more press takes the focus to
    // the button, so the digits show in the boxes' text colours, as large as the window; a tie
    // leaves the verdict shown.
    lingxi.ClickCentreOf(AskButton);
    ASSERT_TRUE(lingxi.AwaitEarlierInputTaken());
    const Picture now = lingxi.GrabClient();
    const struct {
        Rect box;
        Rgb ink;
    } boxes[] = {{FirstBox, Red}, {SecondBox, Green}};
    for (const auto& [box, ink] : boxes) {
        const Rect band = lingxi.Scaled(BandOf(box));
        EXPECT_GE(NewPixelsNear(now.Part(band), clean.Part(band), ink), scale * scale * MinimumInk)
            << "no digit in the box at x " << band.x;
    }

    const char* file = std::getenv(GetParam().screenshotSetting);
    if (file == nullptr) return;
    // Away from the window, so that nothing shows a hover look.
    lingxi.X().MovePointer(0, 0);
    const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(lingxi.X().Grab(*frame).SaveAsPng(file)) << "cannot write " << file;
}

INSTANTIATE_TEST_SUITE_P(Scales, Screenshot,
                         testing::Values(Scaling{1, "LINGXI_SCREENSHOT"},
                                         Scaling{2, "LINGXI_SCREENSHOT_2X"}),
                         [](const testing::TestParamInfo<Scaling>& info) {
                             return "Scale" + std::to_string(info.param.scale);
                         });

}  // namespace
}  // namespace lingxi::e2e
