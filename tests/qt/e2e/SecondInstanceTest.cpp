// The program started a second time while it runs: each run has a window of its own.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "RunningLingxi.h"
#include "ShownReading.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// The environment a running process was started with, so that a second run sees the same
// desktop, PATH and folders as the first.
std::vector<std::string> EnvironmentOf(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/environ", std::ios::binary);
    const std::string all(std::istreambuf_iterator<char>(file), {});
    std::vector<std::string> variables;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        variables.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return variables;
}

TEST(SecondInstance, OpensItsOwnWindowAndClosingItLeavesTheFirstReading) {
    RunningLingxi first;
    const std::vector<std::string> environment = EnvironmentOf(first.Program().Id());
    ASSERT_FALSE(environment.empty());
    TemporaryFolder folder;
    ChildProcess second(ChildProcess::Options{
        .arguments = {LINGXI_BINARY},
        .environment = environment,
        .errorPath = (folder.Path() / "second.err").string(),
    });

    XConnection& x = first.X();
    WindowId window = 0;
    const bool shown = WaitUntil([&] {
        for (WindowId candidate : x.Clients())
            if (candidate != first.Window() && x.ProcessId(candidate) == second.Id())
                window = candidate;
        return window != 0 && x.IsShown(window) && x.ActiveWindow() == window;
    });
    ASSERT_TRUE(shown) << "the second run showed no window of its own";
    EXPECT_EQ(x.Title(window), WindowTitle);
    EXPECT_EQ(x.Clients().size(), 2u);
    // Both are centred on the screen, so the second covers the first.
    EXPECT_EQ(x.FrameOnScreen(window), x.FrameOnScreen(first.Window()));
    EXPECT_TRUE(x.IsShown(first.Window()));

    // Esc goes to the active window: the second run's.
    x.PressKeys({XK_Escape});
    const std::optional<Ending> ending = second.AwaitEnd(PatientLimit);
    ASSERT_TRUE(ending.has_value()) << "the second run did not end";
    EXPECT_TRUE(ending->exited) << "ended by signal " << ending->signal;
    EXPECT_EQ(ending->code, 0);

    // The first run goes on, and still reads.
    ASSERT_TRUE(first.Program().IsRunning()) << "closing the second run ended the first";
    EXPECT_TRUE(WaitUntil([&] { return x.Clients() == std::vector<WindowId>{first.Window()}; }));
    first.ClickCentreOf(AskButton);
    EXPECT_TRUE(IsOneDigit(first.CopyTextOf(FirstBox))) << "the first run did not read";
    EXPECT_TRUE(IsOneDigit(first.CopyTextOf(SecondBox)));
}

}  // namespace
}  // namespace lingxi::e2e
