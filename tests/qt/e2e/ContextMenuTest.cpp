// A digit box's context menu on the desktop: the keys pressed while it is open are the menu's.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// A right press inside the second box's text band, near its right end, so that the menu reaches
// out beyond the window's frame.
constexpr Point MenuPlace{SecondBox.x + SecondBox.width - 6, 40};

// The second box's menu opened in the running program, watched where it reaches out of the
// window: there the desktop shows nothing else.
class BoxMenu {
  public:
    explicit BoxMenu(RunningLingxi& lingxi)
        : lingxi(lingxi), outside(Outside(lingxi)), desktop(lingxi.X().Grab(outside)) {}

    bool Open() {
        lingxi.X().RightClick(lingxi.Client().x + MenuPlace.x, lingxi.Client().y + MenuPlace.y);
        return WaitUntil([&] { return IsShown(); });
    }
    bool IsShown() { return !(lingxi.X().Grab(outside) == desktop); }

  private:
    static Rect Outside(RunningLingxi& lingxi) {
        const std::optional<Rect> frame = lingxi.X().FrameOnScreen(lingxi.Window());
        if (!frame) throw std::runtime_error("the window has no frame");
        return {frame->x + frame->width + 2, lingxi.Client().y + MenuPlace.y + 10, 20, 40};
    }

    RunningLingxi& lingxi;
    Rect outside;
    Picture desktop;
};

TEST(DigitBoxMenu, EscClosesTheMenuAndThenTheProgram) {
    RunningLingxi lingxi;
    BoxMenu menu(lingxi);
    ASSERT_TRUE(menu.Open()) << "no menu beside the window";

    lingxi.X().PressKeys({XK_Escape});
    ASSERT_TRUE(WaitUntil([&] { return !menu.IsShown(); })) << "the menu stayed open";
    // The program goes on, with the focus still in the box.
    lingxi.X().PressKeys({XK_5});
    EXPECT_EQ(lingxi.CopyTextOf(SecondBox), "5") << "the box took no more keys";
    ASSERT_TRUE(lingxi.Program().IsRunning()) << "Esc in the menu ended the program";
    EXPECT_TRUE(lingxi.X().IsShown(lingxi.Window()));

    lingxi.X().PressKeys({XK_Escape});
    const std::optional<Ending> ending = lingxi.Program().AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "Esc in the box after the menu closed nothing";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 0);
}

TEST(DigitBoxMenu, TabAndAltF4WhileItIsOpenLeaveTheWindowAndTheFocusAlone) {
    RunningLingxi lingxi;
    BoxMenu menu(lingxi);
    const struct {
        const char* name;
        std::vector<KeySymbol> keys;
    } chords[] = {
        {"Tab", {XK_Tab}}, {"Shift+Tab", {XK_Shift_L, XK_Tab}}, {"Alt+F4", {XK_Alt_L, XK_F4}}};
    std::string typed;
    for (const auto& [name, keys] : chords) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(menu.Open()) << "no menu beside the window";
        lingxi.X().PressKeys(keys);
        // The menu takes its keys in order: once Esc has closed it, it has had the chord.
        lingxi.X().PressKeys({XK_Escape});
        ASSERT_TRUE(WaitUntil([&] { return !menu.IsShown(); })) << "the menu stayed open";
        // A digit typed now lands in the box only if the focus stayed there; End leaves the
        // selection that copying made.
        lingxi.X().PressKeys({XK_End});
        lingxi.X().PressKeys({XK_7});
        typed += "7";
        ASSERT_EQ(lingxi.CopyTextOf(SecondBox), typed) << "the focus left the box";
        ASSERT_TRUE(lingxi.Program().IsRunning()) << "the key in the menu ended the program";
    }
}

}  // namespace
}  // namespace lingxi::e2e
