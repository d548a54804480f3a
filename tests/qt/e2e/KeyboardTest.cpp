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

}  // namespace
}  // namespace lingxi::e2e
