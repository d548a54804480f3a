// A second start opens a second, independent window; closing it leaves the first running, and
// the first, active again, gives the focus back to the control that had it.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(SecondInstance, OpensItsOwnWindowAndItsEndLeavesTheFirstWithItsFocus) {
    WineLingxi lingxi;
    // The first box takes the focus.
    lingxi.ClickAt(FirstBox.width / 2, 40);
    const std::u16string title = WideFromGbk(GbkFromUtf8Text(WindowTitle));
    const auto titledWindows = [&] {
        std::vector<ListedTopWindow> titled;
        for (const ListedTopWindow& window : lingxi.ListWindows().windows)
            if (window.window.text == title) titled.push_back(window);
        return titled;
    };

    const std::optional<ListedTopWindow> first = lingxi.ListedWindow();
    ASSERT_TRUE(first.has_value());

    std::unique_ptr<ChildProcess> second = lingxi.StartAnother("second");
    // A second window with the title, and it is the active one.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<ListedTopWindow> titled = titledWindows();
            return titled.size() == 2 && std::any_of(titled.begin(), titled.end(), [&](auto& w) {
                       return w.foreground && w.handle != first->handle;
                   });
        },
        StartLimit))
        << "no second active window";

    lingxi.X().PressKeys({XK_Escape});
    const std::optional<Ending> ending = second->AwaitEnd(std::chrono::seconds(20));
    ASSERT_TRUE(ending.has_value() && ending->exited);
    EXPECT_EQ(ending->code, 0);
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<ListedTopWindow> titled = titledWindows();
        return titled.size() == 1 && titled[0].handle == first->handle && titled[0].foreground;
    })) << "the first window was not activated again";
    EXPECT_TRUE(lingxi.Program().IsRunning());

    // The box has the focus back: a digit typed now lands in it. The program takes input in
    // order, so reading the box back comes after the digit.
    lingxi.X().PressKeys({XK_5});
    EXPECT_EQ(lingxi.CopyTextOf(FirstBox), std::optional<std::string>("5"));
}

}  // namespace
}  // namespace lingxi::e2e
