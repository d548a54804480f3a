// The ways to close the window end the program with exit code 0; keys that do not close it
// leave it running.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

constexpr std::chrono::milliseconds EndLimit{20000};

enum class CloseBy { Escape, EscapeInABox, AltF4, CloseButton, WindowMenuClose };

const char* NameOf(CloseBy way) {
    switch (way) {
        case CloseBy::Escape:
            return "Escape";
        case CloseBy::EscapeInABox:
            return "EscapeInABox";
        case CloseBy::AltF4:
            return "AltF4";
        case CloseBy::CloseButton:
            return "CloseButton";
        case CloseBy::WindowMenuClose:
            return "WindowMenuClose";
    }
    return "";
}

class Closing : public testing::TestWithParam<CloseBy> {};

TEST_P(Closing, EndsTheProgramWithExitCodeZero) {
    WineLingxi lingxi;
    switch (GetParam()) {
        case CloseBy::Escape:
            lingxi.X().PressKeys({XK_Escape});
            break;
        case CloseBy::EscapeInABox:
            lingxi.ClickAt(44, 40);
            lingxi.X().PressKeys({XK_1});
            lingxi.X().PressKeys({XK_Escape});
            break;
        case CloseBy::AltF4:
            lingxi.X().PressKeys({XK_Alt_L, XK_F4});
            break;
        case CloseBy::CloseButton: {
            const std::optional<Rect> button = lingxi.X().CloseButtonOnScreen(lingxi.Window());
            ASSERT_TRUE(button.has_value());
            lingxi.X().Click(button->x + button->width / 2, button->y + button->height / 2);
            break;
        }
        case CloseBy::WindowMenuClose: {
            // Alt+Space opens the window menu, and C picks its Close once the menu is shown and
            // holds the keyboard. The keyboard is looked at only once the menu shows on the
            // screen: a look takes the keyboard for a moment, and keys pressed in that moment
            // would be lost.
            const Rect screen{0, 0, 1024, 768};
            const Picture before = lingxi.X().Grab(screen);
            lingxi.X().PressKeys({XK_Alt_L, XK_space});
            ASSERT_TRUE(WaitUntil([&] { return !(lingxi.X().Grab(screen) == before); }))
                << "no window menu";
            ASSERT_TRUE(WaitUntil([&] { return lingxi.X().KeyboardGrabbedByAnother(); }))
                << "the window menu does not take the keys";
            lingxi.X().PressKeys({XK_c});
            break;
        }
    }
    EXPECT_EQ(lingxi.AwaitExitCode(EndLimit), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing,
                         testing::Values(CloseBy::Escape, CloseBy::EscapeInABox, CloseBy::AltF4,
                                         CloseBy::CloseButton, CloseBy::WindowMenuClose),
                         [](const testing::TestParamInfo<CloseBy>& info) {
                             return std::string(NameOf(info.param));
                         });

// Shift+Esc and Enter close nothing: the window still takes input after them.
TEST(NotClosing, ShiftEscapeAndEnterLeaveTheWindowOpen) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.X().PressKeys({XK_Shift_L, XK_Escape});
    lingxi.X().PressKeys({XK_Return});
    lingxi.ClickCentreOf(Verdict);
    EXPECT_TRUE(WaitUntil(
        [&] { return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk; }));
    EXPECT_TRUE(lingxi.Program().IsRunning());
}

}  // namespace
}  // namespace lingxi::e2e
