// A press on the explanation starts Windows' own explorer, the one in the Windows folder, with
// the home page's address: a stand-in in its place writes down its command line, and the
// explorer.exe planted beside the program, which Windows would search first for a program named
// without a folder, is never started.
#include <gtest/gtest.h>

#include <regex>

#include "HiddenMessage.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

// "explorer " and an http address whose path is a single slash.
const std::regex HomePageCommand(R"(explorer http://[A-Za-z0-9.-]+/)");

TEST(Explanation, EachPressStartsWindowsOwnExplorerWithTheHomePage) {
    WineLingxi lingxi;
    const Picture before = lingxi.GrabClient();
    lingxi.ClickCentreOf(Explanation);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.ExplorerCommandLines().size() == 1; }))
        << "the explorer in the Windows folder was not started; the one beside the program "
        << "was started " << lingxi.PlantedExplorerCommandLines().size() << " times";
    EXPECT_TRUE(std::regex_match(lingxi.ExplorerCommandLines()[0], HomePageCommand))
        << lingxi.ExplorerCommandLines()[0];
    // One press starts one program, and it was the Windows folder's.
    EXPECT_TRUE(lingxi.PlantedExplorerCommandLines().empty());
    EXPECT_TRUE(lingxi.GrabClient() == before) << "the press changed the window";
    // Started from the test's folder, the program made its own folder the current one, and the
    // explorer it starts has that.
    ASSERT_EQ(lingxi.ExplorerCurrentFolders().size(), 1U);
    EXPECT_EQ(lingxi.ExplorerCurrentFolders()[0], lingxi.ProgramFolderOnWindows());

    // Far enough from the first press to make no double click.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    lingxi.ClickAt(Explanation.x + 20, Explanation.y + 60);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.ExplorerCommandLines().size() == 2; }))
        << "a second press started no second explorer";
    EXPECT_EQ(lingxi.ExplorerCommandLines()[1], lingxi.ExplorerCommandLines()[0]);
    EXPECT_TRUE(lingxi.PlantedExplorerCommandLines().empty());
}

// The second press of a double click is a double click, not a press: the explorer starts once.
TEST(Explanation, ADoubleClickStartsExplorerOnce) {
    WineLingxi lingxi;
    const Point place{lingxi.Client().x + Explanation.x + 30,
                      lingxi.Client().y + Explanation.y + 30};
    lingxi.X().ClickInTurn({place, place});
    ASSERT_TRUE(WaitUntil([&] { return lingxi.ExplorerCommandLines().size() == 1; }));
    // A press on the verdict area after it: once its message shows, the double click was taken
    // whole. A second explorer would have been written down by then: the program takes no
    // further input until the explorer it started is ready or has ended, and the stand-in
    // writes its command line down before it ends.
    const Picture clean = lingxi.Grab(Verdict);
    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_EQ(lingxi.ExplorerCommandLines().size(), 1U);
}

// An explorer that never becomes ready for input holds the window up for about a second and no
// longer: a press on the ask button right after the explanation shows its digits after that.
TEST(StartedExplorer, ThatNeverBecomesReadyHoldsAPressUpForAboutASecond) {
    WineLingxi lingxi(WineLingxi::Options{.explorer = Explorer::NeverIdle});
    const Picture boxes = lingxi.Grab(BothBoxes);
    const auto pressed = std::chrono::steady_clock::now();
    lingxi.ClickCentreOf(Explanation);
    lingxi.ClickCentreOf(AskButton);
    ASSERT_TRUE(WaitUntil([&] { return !(lingxi.Grab(BothBoxes) == boxes); }))
        << "the ask button was never taken";
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - pressed);
    EXPECT_EQ(lingxi.ExplorerCommandLines().size(), 1U);
    EXPECT_GE(held.count(), 900) << "the explorer was not waited for";
    // Starting a Wine process takes its own time before the wait of at most 1000 ms begins.
    EXPECT_LE(held.count(), 5000) << "waited too long for the explorer";
}

}  // namespace
}  // namespace lingxi::e2e
