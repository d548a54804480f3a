// Every way of closing the window ends the program with exit code 0.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ClosingWays.h"
#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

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
                             [](RunningLingxi& lingxi) {
                                 // The window manager opens the window menu on Alt+Space: a window
                                 // of its own, shown
                                 // once it holds the keyboard, which it keeps until the menu
                                 // closes.
                                 const std::vector<WindowId> before = lingxi.X().ShownTopWindows();
                                 lingxi.X().PressKeys({XK_Alt_L, XK_space});
                                 std::vector<WindowId> after;
                                 const auto opened = [&] {
                                     if (lingxi.X().KeyboardGrabbedByAnother()) return true;
                                     after = lingxi.X().ShownTopWindows();
                                     return std::ranges::any_of(after, [&](WindowId window) {
                                         return std::ranges::find(before, window) == before.end();
                                     });
                                 };
                                 ASSERT_TRUE(WaitUntil(opened))
                                     << "no window menu; shown top windows before "
                                     << testing::PrintToString(before) << ", after "
                                     << testing::PrintToString(after);
                             })),
                         [](const testing::TestParamInfo<CloseWay<RunningLingxi>>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
