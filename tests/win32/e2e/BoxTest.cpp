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

// Enter in a box with the focus neither moves the focus nor writes into the box nor asks; a press
// on the verdict area between leaves the focus in the box too.
TEST(DigitBox, EnterWithTheFocusChangesNothing) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickAt(FirstBox.width / 2, 40);
    lingxi.X().PressKeys({XK_3});
    // The program takes input in order: once the hidden message shows, the digit was taken.
    lingxi.ClickCentreOf(Verdict);
    ASSERT_TRUE(WaitUntil(
        [&] { return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk; }));
    // The box with its blinking caret aside, the window must look the same after Enter.
    const Rect restOfWindow{FirstBox.width, 0, lingxi.Client().width - FirstBox.width,
                            lingxi.Client().height};
    const Picture before = lingxi.Grab(restOfWindow);
    lingxi.X().PressKeys({XK_Return});
    lingxi.X().PressKeys({XK_KP_Enter});
    lingxi.X().PressKeys({XK_4});
    EXPECT_EQ(lingxi.CopyTextOf(FirstBox), std::optional<std::string>("34"));
    EXPECT_TRUE(lingxi.Grab(restOfWindow) == before) << "Enter changed the window";
}

}  // namespace
}  // namespace lingxi::e2e
