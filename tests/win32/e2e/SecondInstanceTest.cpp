// A second start opens a second, independent window; closing it leaves the first running, and
// the first, active again, gives the focus back to the control that had it.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(SecondInstance, OpensItsOwnWindowAndItsEndLeavesTheFirstWithItsFocus) {
    WineLingxi lingxi;
    // The first box takes the focus.
    lingxi.ClickAt(FirstBox.width / 2, 40);
    const Picture boxes = lingxi.Grab(BothBoxes);

    std::unique_ptr<ChildProcess> second = lingxi.StartAnother("second");
    WindowId secondWindow = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (WindowId candidate : lingxi.X().Clients())
                if (candidate != lingxi.Window() && lingxi.X().Title(candidate) == WindowTitle)
                    secondWindow = candidate;
            return secondWindow != 0 && lingxi.X().ActiveWindow() == secondWindow;
        },
        std::chrono::milliseconds(60000)))
        << "no second active window";

    lingxi.X().PressKeys({XK_Escape});
    const std::optional<Ending> ending = second->AwaitEnd(std::chrono::seconds(20));
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 0);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.X().ActiveWindow() == lingxi.Window(); }))
        << "the first window was not activated again";
    EXPECT_TRUE(lingxi.Program().IsRunning());

    // The box has the focus back: a digit typed now lands in it.
    lingxi.X().PressKeys({XK_5});
    EXPECT_TRUE(WaitUntil([&] { return !(lingxi.Grab(BothBoxes) == boxes); }))
        << "the typed digit went nowhere";
    EXPECT_EQ(lingxi.CopyTextOf(FirstBox), std::optional<std::string>("5"));
}

}  // namespace
}  // namespace lingxi::e2e
