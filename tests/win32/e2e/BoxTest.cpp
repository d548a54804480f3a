// Typing into the digit boxes: only a press inside the text band gives a box the focus; the
// strips above and below it are frame.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "HiddenMessage.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(DigitBox, TakesTypingOnlyAfterAPressInItsTextBand) {
    WineLingxi lingxi;
    const Picture boxes = lingxi.Grab(BothBoxes);
    const Picture clean = lingxi.Grab(Verdict);
    // Rows 8 and 72 lie in the strips above and below the band of either box.
    for (const int row : {8, 72}) {
        lingxi.ClickAt(FirstBox.width / 2, row);
        lingxi.X().PressKeys({XK_7});
    }
    // The program takes input in order: once the hidden message shows, the keys were taken.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_TRUE(lingxi.Grab(BothBoxes) == boxes) << "a press in a strip focused the box";

    lingxi.ClickAt(SecondBox.x + SecondBox.width / 2, 40);
    lingxi.X().PressKeys({XK_1});
    lingxi.X().PressKeys({XK_2});
    EXPECT_EQ(lingxi.CopyTextOf(SecondBox), std::optional<std::string>("12"));
}

}  // namespace
}  // namespace lingxi::e2e
