// Presses that ask nothing and move no focus: a press on the ask button released outside it,
// and presses on the labels, which never take the focus.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "Readings.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

constexpr Rect BothBoxes{0, 0, 176, 80};

TEST(AskButton, APressReleasedOutsideItAsksNothing) {
    WineLingxi lingxi;
    const Picture boxes = lingxi.Grab(BothBoxes);
    const Picture clean = lingxi.Grab(Verdict);
    const Point inButton{lingxi.Client().x + AskButton.x + AskButton.width / 2,
                         lingxi.Client().y + AskButton.y + AskButton.height / 2};
    // Below the button, over the window's own background.
    const Point outside{inButton.x, lingxi.Client().y + AskButton.y + AskButton.height + 12};
    lingxi.X().PressAndReleaseAt(inButton, outside);
    // The program takes input in order: once the hidden message shows, the press was taken.
    lingxi.ClickCentreOf(Verdict);
    ASSERT_TRUE(WaitUntil(
        [&] { return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk; }));
    EXPECT_TRUE(lingxi.Grab(BothBoxes) == boxes) << "the press asked";
}

// At start the focus is on the ask button; presses on both labels leave it there, so Space
// then asks.
TEST(Labels, APressLeavesTheFocusWhereItWas) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickCentreOf(Explanation);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.ExplorerCommandLines().size() == 1; }));
    lingxi.ClickAt(Verdict.x + 20, Verdict.y + 20);
    ASSERT_TRUE(WaitUntil(
        [&] { return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk; }));
    lingxi.X().PressKeys({XK_space});
    EXPECT_TRUE(IsOneDigit(lingxi.CopyTextOf(FirstBox)) && IsOneDigit(lingxi.CopyTextOf(SecondBox)))
        << "Space after the presses asked nothing";
}

}  // namespace
}  // namespace lingxi::e2e
