// The ways to close the window end the program with exit code 0; keys that do not close it
// leave it running. Wine draws the frame and takes the system keys here, as Windows does: Alt+F4,
// the close button and the window menu are the system's and the program's own.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "ClosingWays.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

constexpr std::chrono::milliseconds EndLimit{20000};

// The place of the menu that shows, if one does: Wine lists a menu window of no size beside it.
std::optional<Rect> ShownMenu(WineLingxi& lingxi) {
    for (const ListedTopWindow& menu : OfClass(lingxi.ListWindows().windows, "#32768"))
        if (menu.window.place.width > 1 && menu.window.place.height > 1) return menu.window.place;
    return std::nullopt;
}

// Opens the window menu with Alt+Space and waits until the system lists it shown.
void OpenWindowMenu(WineLingxi& lingxi) {
    lingxi.X().PressKeys({XK_Alt_L, XK_space});
    ASSERT_TRUE(WaitUntil([&] { return ShownMenu(lingxi).has_value(); })) << "no window menu";
}

class Closing : public testing::TestWithParam<CloseWay<WineLingxi>> {};

TEST_P(Closing, EndsTheProgramWithExitCodeZero) {
    WineLingxi lingxi;
    GetParam().close(lingxi);
    if (HasFatalFailure()) return;
    EXPECT_EQ(lingxi.AwaitExitCode(EndLimit), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing,
                         testing::ValuesIn(WaysToClose<WineLingxi>(
                             [](WineLingxi& lingxi) {
                                 const std::optional<ListedTopWindow> window =
                                     lingxi.ListedWindow();
                                 ASSERT_TRUE(window.has_value());
                                 for (const CaptionPart& part : window->caption)
                                     if (part.code == CloseHit) {
                                         lingxi.X().Click(
                                             (part.from + part.to) / 2,
                                             lingxi.Frame().y + FrameWidth + CaptionHeight / 2);
                                         return;
                                     }
                                 FAIL() << "no close button on the caption";
                             },
                             OpenWindowMenu)),
                         [](const testing::TestParamInfo<CloseWay<WineLingxi>>& info) {
                             return std::string(info.param.name);
                         });

// One item of an open menu as the screen shows it: the rows it takes in the menu, and whether
// its text is drawn as a usable item's, in dark ink, or greyed.
struct MenuItem {
    int top = 0;
    int bottom = 0;
    bool usable = false;
};

bool IsGrey(Rgb colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

// The rows of the menu's highlighted item: the rows mostly of one colour that is no grey (the
// menu's face, its edges and its separators are greys).
std::optional<std::pair<int, int>> HighlightedRows(const Picture& menu) {
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < menu.Height(); ++y) {
        const Rgb middle = menu.At(menu.Width() / 2, y);
        int same = 0;
        for (int x = 0; x < menu.Width(); ++x)
            if (menu.At(x, y) == middle) ++same;
        if (IsGrey(middle) || same * 2 < menu.Width()) continue;
        if (!rows) rows = std::pair{y, y};
        rows->second = y;
    }
    return rows;
}

// Whether rows of the menu, not highlighted, hold a usable item's dark text.
bool HasDarkText(const Picture& menu, int top, int bottom) {
    int dark = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < menu.Width(); ++x) {
            const Rgb pixel = menu.At(x, y);
            if (pixel.red < 100 && pixel.green < 100 && pixel.blue < 100) ++dark;
        }
    return dark >= 3;
}

// The items of the open menu, read by moving the highlight down through them with the arrow key
// until it comes back to the first; each item is judged where it is not highlighted.
std::vector<MenuItem> ReadMenu(WineLingxi& lingxi, const Rect& menu) {
    std::vector<Picture> looks = {lingxi.X().Grab(menu)};
    std::vector<MenuItem> items;
    for (int step = 0; step < 12; ++step) {
        const std::optional<std::pair<int, int>> rows = HighlightedRows(looks.back());
        if (!rows || (!items.empty() && rows->first == items.front().top)) break;
        items.push_back({rows->first, rows->second});
        lingxi.X().PressKeys({XK_Down});
        Picture next = looks.back();
        if (!WaitUntil([&] { return !((next = lingxi.X().Grab(menu)) == looks.back()); }))
            return {};
        looks.push_back(next);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].usable = HasDarkText(looks[i + 1], items[i].top, items[i].bottom);
    return items;
}

// In the window menu only Move and Close can be chosen: the system's menu lists Restore, Move,
// Size, Minimise, Maximise and Close, and Wine adds its own About Wine below them. Move then
// moves the window.
TEST(WindowMenu, OffersOnlyMoveAndClose) {
    WineLingxi lingxi;
    const Rect before = lingxi.Frame();
    OpenWindowMenu(lingxi);
    if (HasFatalFailure()) return;
    const std::optional<Rect> shown = ShownMenu(lingxi);
    ASSERT_TRUE(shown.has_value());
    const std::vector<MenuItem> items = ReadMenu(lingxi, *shown);
    std::vector<bool> usable;
    for (const MenuItem& item : items) usable.push_back(item.usable);
    EXPECT_EQ(usable, (std::vector<bool>{false, true, false, false, false, true, true}));
    lingxi.X().PressKeys({XK_Escape});
    ASSERT_TRUE(WaitUntil([&] { return !ShownMenu(lingxi).has_value(); })) << "the menu stays";

    OpenWindowMenu(lingxi);
    if (HasFatalFailure()) return;
    lingxi.X().PressKeys({XK_Down});
    lingxi.X().PressKeys({XK_Return});
    for (int step = 0; step < 3; ++step) lingxi.X().PressKeys({XK_Left});
    lingxi.X().PressKeys({XK_Return});
    // Where the window goes depends on the pointer too, which the move follows as well.
    std::optional<ListedTopWindow> moved;
    EXPECT_TRUE(WaitUntil([&] {
        moved = lingxi.ListedWindow();
        return moved && (moved->window.place.x != before.x || moved->window.place.y != before.y);
    })) << "Move did not move the window";
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->window.place.width, before.width);
    EXPECT_EQ(moved->window.place.height, before.height);
}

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
