// Presses on the explanation while the program it starts is missing, hangs or crashes: the
// window is blocked for at most the readiness wait each time, and nothing is left behind.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <vector>

#include "ProcessStatus.h"
#include "RunLength.h"
#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

using std::chrono::milliseconds;

// The program waits at most this long for a started program to become ready.
constexpr milliseconds ReadyWait{1000};
// What a press costs besides the program's wait: our own input pacing, the start of the stand-in,
// the repaint and the polling of the screen. On an idle machine the longest press with a hanging
// stand-in took some 1260 ms, a quarter of it this cost; on a machine whose processors are all
// busy beside the test, or with the program built with the sanitizers, the cost grows several
// times over, for a few presses most. So the typical press is held to the wait and this slack,
// and every press to a bound a loaded machine keeps: a program that waited for the hanging one's
// end, or twice as long as it should on every press, still fails.
constexpr milliseconds Slack{ReadyWait};
constexpr milliseconds LoadedBound{3 * ReadyWait};
// Typed into the first box after the presses in turn: the box changes after every press.
constexpr KeySymbol TypedThenTakenBack[] = {XK_1, XK_BackSpace};

struct Opener {
    const char* name;
    std::optional<std::string> ending;  // see RunningLingxi::Options::openerEnding
    int shortenedPresses;
    int fullPresses;
};

void PrintTo(const Opener& opener, std::ostream* out) {
    *out << opener.name;
}

class StartedProgram : public testing::TestWithParam<Opener> {};

TEST_P(StartedProgram, BlocksEachPressAtMostTheReadyWaitAndLeavesNothingBehind) {
    const Opener& opener = GetParam();
    const int presses = Repetitions(opener.shortenedPresses, opener.fullPresses);
    RunningLingxi lingxi(RunningLingxi::Options{.openerEnding = opener.ending});
    const pid_t id = lingxi.Program().Id();
    // Keys typed into the first box after each press show when the window answers again.
    lingxi.ClickAt(FirstBox.x + FirstBox.width / 2, 40);
    const std::map<int, std::string> descriptors = OpenDescriptors(id);
    ASSERT_FALSE(descriptors.empty());

    std::vector<milliseconds> blockedTimes;
    for (int press = 0; press < presses; ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        const Picture before = lingxi.Grab(FirstBox);
        const auto pressed = std::chrono::steady_clock::now();
        // Presses take turns at two places, so none is the end of a double click.
        lingxi.ClickAt(Explanation.x + 20 + 150 * (press % 2), Explanation.y + 20);
        lingxi.X().PressKeys({TypedThenTakenBack[press % 2]});
        ASSERT_TRUE(WaitUntil([&] { return !(lingxi.Grab(FirstBox) == before); }))
            << "the window stopped answering";
        const auto blocked =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - pressed);
        blockedTimes.push_back(blocked);
        EXPECT_LE(blocked, LoadedBound);
    }
    std::ranges::sort(blockedTimes);
    const milliseconds median = blockedTimes[blockedTimes.size() / 2];
    EXPECT_LE(median, ReadyWait + Slack);
    std::cout << presses << " presses, answered after " << median.count() << " ms (median), "
              << blockedTimes.back().count() << " ms (longest)\n";

    EXPECT_EQ(ZombieChildrenOf(id), std::vector<pid_t>{});
    // The toolkit ends idle helper threads of its own some 30 s after start and closes their
    // descriptors, so the count may drop; what the presses left open is new in the list.
    std::map<int, std::string> leftOpen;
    std::ranges::set_difference(OpenDescriptors(id), descriptors,
                                std::inserter(leftOpen, leftOpen.end()));
    EXPECT_EQ(leftOpen, (std::map<int, std::string>{}));
    const std::size_t started = opener.ending ? static_cast<std::size_t>(presses) : 0;
    EXPECT_TRUE(WaitUntil([&] { return lingxi.OpenedAddresses().size() == started; }))
        << lingxi.OpenedAddresses().size() << " starts written down";
    EXPECT_EQ(lingxi.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Openers, StartedProgram,
                         testing::Values(Opener{"EndsAtOnce", "", 100, 100},
                                         Opener{"Missing", std::nullopt, 100, 100},
                                         Opener{"CrashesAtOnce", "kill -SEGV $$", 100, 100},
                                         Opener{"Hangs", "exec /bin/sleep infinity", 10, 100}),
                         [](const testing::TestParamInfo<Opener>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
