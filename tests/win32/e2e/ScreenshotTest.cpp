// A reading as a person sees it: the digits in the boxes' text colours, centred in the boxes,
// and a verdict. With LINGXI_SCREENSHOT=<file> in the environment, the window with its frame is
// also written there as a PNG picture.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Readings.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// Where the pixels of one colour lie in a picture.
struct InkBounds {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    int count = 0;
};

InkBounds FindInk(const Picture& picture, Rgb ink) {
    InkBounds bounds;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (IsNear(picture.At(x, y), ink, 40)) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x);
                bounds.bottom = std::max(bounds.bottom, y);
                ++bounds.count;
            }
    return bounds;
}

TEST(Screenshot, AReadingShowsCentredDigitsInTheBoxColoursAndAVerdict) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    ShownReading shown;
    // A tie writes no verdict, and the picture should show one.
    for (int press = 0; press < 10 && !(shown.verdictFits && !shown.IsTie()); ++press)
        shown = AskAndRead(lingxi, clean);
    ASSERT_TRUE(shown.verdictFits) << shown.description;
    ASSERT_FALSE(shown.IsTie()) << "ten ties in a row";

    // Reading the boxes back left the text of one selected. Tab takes the focus to the button,
    // so both digits show in the boxes' own colours.
    lingxi.X().PressKeys({XK_Tab});
    const struct {
        Rect box;
        Rgb ink;
    } boxes[] = {{FirstBox, Red}, {SecondBox, Green}};
    for (const auto& [box, ink] : boxes) {
        SCOPED_TRACE("box at x " + std::to_string(box.x));
        InkBounds digit;
        ASSERT_TRUE(WaitUntil([&, box = box, ink = ink] {
            digit = FindInk(lingxi.Grab(box), ink);
            return digit.count >= MinimumInk;
        })) << "no digit";
        // Centred across the box and in its height, give or take the glyph's own sides.
        EXPECT_NEAR((digit.left + digit.right) / 2.0, box.width / 2.0, 4);
        EXPECT_NEAR((digit.top + digit.bottom) / 2.0, box.height / 2.0, 6);
    }

    const char* file = std::getenv("LINGXI_SCREENSHOT");
    if (file == nullptr) return;
    // Away from the window, so that nothing shows a hover look.
    lingxi.X().MovePointer(0, 0);
    EXPECT_TRUE(lingxi.X().Grab(lingxi.Frame()).SaveAsPng(file)) << "cannot write " << file;
}

}  // namespace
}  // namespace lingxi::e2e
