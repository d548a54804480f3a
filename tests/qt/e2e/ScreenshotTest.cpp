// One reading, as a person sees it. With LINGXI_SCREENSHOT=<file> in the environment, the
// window with its frame is also written there as a PNG picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RunningLingxi.h"

namespace lingxi::e2e {
namespace {

// The text band of a box: rows 20 to 59.
Rect BandOf(const Rect& box) {
    return {box.x + 2, 20, box.width - 4, 40};
}

TEST(Screenshot, AReadingShowsDigitsInTheBoxColoursAndAVerdict) {
    RunningLingxi lingxi;
    const Picture cleanBoxes = lingxi.Grab({0, 0, 176, 80});
    const Picture cleanVerdict = lingxi.Grab(Verdict);
    // A tie writes no verdict, and the picture should show one.
    bool verdictShown = false;
    for (int press = 1; press <= 10 && !verdictShown; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        lingxi.ClickCentreOf(AskButton);
        ASSERT_TRUE(lingxi.AwaitEarlierInputTaken());
        const struct {
            Rect band;
            Rgb ink;
        } boxes[] = {{BandOf(FirstBox), Red}, {BandOf(SecondBox), Green}};
        for (const auto& [band, ink] : boxes)
            EXPECT_GE(NewPixelsNear(lingxi.Grab(band), cleanBoxes.Part(band), ink), MinimumInk)
                << "no digit in the box at x " << band.x;
        verdictShown = !(lingxi.Grab(Verdict) == cleanVerdict);
    }
    EXPECT_TRUE(verdictShown);

    const char* file = std::getenv("LINGXI_SCREENSHOT");
    if (file == nullptr) return;
    // Away from the window, so that nothing shows a hover look.
    lingxi.X().MovePointer(0, 0);
    const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(lingxi.X().Grab(*frame).SaveAsPng(file)) << "cannot write " << file;
}

}  // namespace
}  // namespace lingxi::e2e
