// Keys that must leave the window as it is.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

TEST(Keyboard, EnterOnTheAskButtonChangesNothing) {
    RunningLingxi lingxi;
    const Picture before = lingxi.GrabClient();
    lingxi.X().PressKeys({XK_Return});
    ASSERT_TRUE(lingxi.AwaitEarlierInputTaken());
    EXPECT_TRUE(lingxi.GrabClient() == before) << "Enter changed the window";
    // Space on the same button asks: keys do reach the focused button in this run. (A second
    // press of the explanation now would complete a double click, which opens nothing.)
    lingxi.X().PressKeys({XK_space});
    EXPECT_TRUE(WaitUntil([&] {
        return NewPixelsNear(lingxi.Grab(FirstBox), before.Part(FirstBox), Red) >= MinimumInk;
    })) << "Space showed no digit in the first box";
}

TEST(Keyboard, ShiftEscapeLeavesTheWindowOpen) {
    RunningLingxi lingxi;
    lingxi.X().PressKeys({XK_Shift_L, XK_Escape});
    // A reading after it shows that the window still takes input.
    lingxi.ClickCentreOf(AskButton);
    EXPECT_TRUE(lingxi.CopyTextOf(FirstBox).has_value());
    EXPECT_TRUE(lingxi.Program().IsRunning());
}

TEST(Keyboard, EnterInAFocusedBoxChangesNothing) {
    RunningLingxi lingxi;
    // A digit typed into the box shows that the keys reach it.
    lingxi.ClickAt(FirstBox.x + FirstBox.width / 2, 40);
    lingxi.X().PressKeys({XK_3});
    // Input is taken in order: once a press on the explanation has opened its page, the
    // program has acted on the keys before it. This press is far from the one that
    // AwaitEarlierInputTaken makes below, so the two make no double click.
    lingxi.ClickAt(Explanation.x + 20, Explanation.y + 20);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.OpenedAddresses().size() == 1; }));
    // The box with its blinking caret aside, the window must look the same after Enter.
    const Rect restOfWindow{FirstBox.x + FirstBox.width, 0, lingxi.Client().width - FirstBox.width,
                            lingxi.Client().height};
    const Picture before = lingxi.Grab(restOfWindow);

    lingxi.X().PressKeys({XK_Return});
    lingxi.X().PressKeys({XK_KP_Enter});
    // Enter neither moved the focus nor wrote into the box: the next digit follows the first.
    lingxi.X().PressKeys({XK_4});
    ASSERT_TRUE(lingxi.AwaitEarlierInputTaken());
    EXPECT_TRUE(lingxi.Grab(restOfWindow) == before) << "Enter changed the window";
    EXPECT_EQ(lingxi.CopyTextOf(FirstBox), "34");
    EXPECT_TRUE(lingxi.Program().IsRunning());
}

}  // namespace
}  // namespace lingxi::e2e
