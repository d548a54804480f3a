// Every way of closing the window ends the program with exit code 0.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

struct CloseWay {
    const char* name;
    void (*close)(RunningLingxi&);
};

void PrintTo(const CloseWay& way, std::ostream* out) {
    *out << way.name;
}

class Closing : public testing::TestWithParam<CloseWay> {};

TEST_P(Closing, EndsTheProgramWithExitCodeZero) {
    RunningLingxi lingxi;
    GetParam().close(lingxi);
    if (HasFatalFailure()) return;
    const std::optional<Ending> ending = lingxi.Program().AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    testing::Values(CloseWay{"Escape",
                             [](RunningLingxi& lingxi) { lingxi.X().PressKeys({XK_Escape}); }},
                    CloseWay{"EscapeInABox",
                             [](RunningLingxi& lingxi) {
                                 lingxi.ClickAt(FirstBox.x + FirstBox.width / 2, 40);
                                 lingxi.X().PressKeys({XK_Escape});
                             }},
                    CloseWay{"AltF4",
                             [](RunningLingxi& lingxi) {
                                 lingxi.X().PressKeys({XK_Alt_L, XK_F4});
                             }},
                    CloseWay{"CloseInTheWindowMenu",
                             [](RunningLingxi& lingxi) {
                                 // The window manager opens the window menu on Alt+Space and
                                 // picks its Close by the underlined letter C, once the menu is
                                 // shown: it holds the keyboard from then on.
                                 lingxi.X().PressKeys({XK_Alt_L, XK_space});
                                 ASSERT_TRUE(WaitUntil([&] {
                                     return lingxi.X().KeyboardGrabbedByAnother();
                                 })) << "no window menu";
                                 lingxi.X().PressKeys({XK_c});
                             }},
                    CloseWay{"CloseButton",
                             [](RunningLingxi& lingxi) {
                                 const std::optional<Rect> button =
                                     lingxi.X().CloseButtonOnScreen(lingxi.Window());
                                 ASSERT_TRUE(button.has_value()) << "no button on the caption";
                                 lingxi.X().Click(button->x + button->width / 2,
                                                  button->y + button->height / 2);
                             }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lingxi::e2e
