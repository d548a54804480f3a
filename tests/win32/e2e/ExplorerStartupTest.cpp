// The explorer a press on the explanation starts gets the start-up information the program
// prepares: the show mode in use (STARTF_USESHOWWINDOW) and no other flag, so no standard handles
// are handed over, and the window shown normally (SW_SHOWNORMAL).
#include <gtest/gtest.h>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

TEST(StartedExplorerStartup, IsShownNormallyAndHandsOverNoStandardHandles) {
    WineLingxi lingxi(WineLingxi::Options{.explorer = Explorer::ReportingStartup});
    lingxi.ClickCentreOf(Explanation);
    // The stand-in writes its start-up information before its command line.
    ASSERT_TRUE(WaitUntil([&] { return lingxi.ExplorerCommandLines().size() == 1; }))
        << "the stand-in explorer was not started";
    ASSERT_EQ(lingxi.ExplorerStartups().size(), 1U);
    EXPECT_EQ(lingxi.ExplorerStartups()[0].substr(0, 14), "flags=1 show=1")
        << lingxi.ExplorerStartups()[0];
}

}  // namespace
}  // namespace lingxi::e2e
