// Every way of closing the window ends the program with exit code 0.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "ClosingWays.h"
#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// The window manager opens the window menu on Alt+Space: a window of its own, shown once it holds
// the keyboard, which it keeps until the menu closes. Each press is given once the window manager
// has handled everything before it. A press it still does not take (on a busy machine, right
// after the window opened, about once in a few whole runs) is made again, as a person would, up
// to three times; the program's part, ending with 0 on Close, is checked all the same.
void OpenWindowMenu(RunningLingxi& lingxi) {
    const std::vector<WindowId> before = lingxi.X().ShownTopWindows();
    std::vector<WindowId> after;
    const auto opened = [&] {
        if (lingxi.X().KeyboardGrabbedByAnother()) return true;
        after = lingxi.X().ShownTopWindows();
        return std::ranges::any_of(after, [&](WindowId window) {
            return std::ranges::find(before, window) == before.end();
        });
    };
    constexpr std::chrono::milliseconds PressAgainAfter{5000};
    bool shown = false;
    for (int press = 0; press < 3 && !shown; ++press) {
        lingxi.X().AwaitWindowManager();
        lingxi.X().PressKeys({XK_Alt_L, XK_space});
        shown = WaitUntil(opened, PressAgainAfter);
        if (!shown) std::cerr << "Alt+Space opened no window menu; pressed again\n";
    }
    ASSERT_TRUE(shown) << "no window menu; shown top windows before "
                       << testing::PrintToString(before) << ", after "
                       << testing::PrintToString(after);
}

class Closing : public testing::TestWithParam<CloseWay<RunningLingxi>> {};

TEST_P(Closing, EndsTheProgramWithExitCodeZero) {
    RunningLingxi lingxi;
    GetParam().close(lingxi);
    if (HasFatalFailure()) return;
    const std::optional<Ending> ending = lingxi.Program().AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing,
                         testing::ValuesIn(WaysToClose<RunningLingxi>(
                             [](RunningLingxi& lingxi) {
                                 const std::optional<Rect> button =
                                     lingxi.X().CloseButtonOnScreen(lingxi.Window());
                                 ASSERT_TRUE(button.has_value()) << "no button on the caption";
                                 lingxi.X().Click(button->x + button->width / 2,
                                                  button->y + button->height / 2);
                             },
                             OpenWindowMenu)),
                         [](const testing::TestParamInfo<CloseWay<RunningLingxi>>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
