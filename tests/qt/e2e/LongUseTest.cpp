// Long use of the window: thousands of readings and hidden messages, with the memory watched.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "ProcessStatus.h"
#include "RunLength.h"
#include "RunningLingxi.h"
#include "ShownReading.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

// Growth of resident memory after warm-up that still counts as no growth: the allocator and
// the toolkit's caches settle in steps of pages.
constexpr long AllowedGrowthKib = 256;
constexpr int ButtonPressesPerRound = 100;
constexpr int VerdictPressesPerRound = 10;
constexpr int WarmUpRounds = 5;

std::ostream& operator<<(std::ostream& out, const MemoryUse& memory) {
    return out << "VmRSS " << memory.resident << " KiB, VmHWM " << memory.peakResident
               << " KiB, Anonymous " << memory.anonymous << " KiB";
}

// Two places on a control, apart enough that presses taking turns at them are no double clicks.
std::vector<Point> TwoPlacesOn(const Rect& control, const Rect& client) {
    const int x = client.x + control.x + control.width / 2;
    const int y = client.y + control.y + control.height / 2;
    return {{x - 20, y}, {x + 20, y}};
}

// One round: the ask button pressed 100 times and the verdict area 10 times among them, and
// the explanation once halfway: the addresses it opens count the rounds the program took.
std::vector<Point> RoundOfPresses(const Rect& client) {
    const std::vector<Point> button = TwoPlacesOn(AskButton, client);
    const std::vector<Point> verdict = TwoPlacesOn(Verdict, client);
    std::vector<Point> presses;
    for (int press = 0; press < ButtonPressesPerRound; ++press) {
        presses.push_back(button[press % 2]);
        constexpr int Every = ButtonPressesPerRound / VerdictPressesPerRound;
        if (press % Every == 0) presses.push_back(verdict[(press / Every) % 2]);
        if (press == ButtonPressesPerRound / 2)
            presses.push_back(TwoPlacesOn(Explanation, client).front());
    }
    return presses;
}

TEST(LongUse, ThousandsOfPressesKeepTheProgramAnsweringWithoutGrowing) {
    const int rounds = Repetitions(20, 100);
    RunningLingxi lingxi;
    const pid_t id = lingxi.Program().Id();
    const std::vector<Point> round = RoundOfPresses(lingxi.Client());
    std::set<std::string> digitsSeen;
    MemoryUse warm;
    for (int done = 1; done <= rounds; ++done) {
        SCOPED_TRACE("round " + std::to_string(done));
        lingxi.X().ClickInTurn(round);
        // Reading a box back is a round trip through the program: it has taken every press.
        const std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
        ASSERT_TRUE(IsOneDigit(first)) << first.value_or("(nothing)");
        digitsSeen.insert(*first);
        // The address is written down by the started stand-in, which may run on after the
        // program has stopped waiting for it when the machine is busy: wait for its line, as
        // long as a busy machine may take to start a program.
        const auto opened = static_cast<std::size_t>(done);
        WaitUntil([&] { return lingxi.OpenedAddresses().size() >= opened; }, StartLimit);
        ASSERT_EQ(lingxi.OpenedAddresses().size(), opened)
            << "a press in the middle of the round was lost";
        if (done == WarmUpRounds) warm = MemoryOf(id);
    }
    const MemoryUse last = MemoryOf(id);
    std::cout << rounds * ButtonPressesPerRound << " presses of the ask button and "
              << rounds * VerdictPressesPerRound << " of the verdict area\n"
              << "after warm-up: " << warm << "\nat the end:    " << last << "\n";
    EXPECT_LE(last.resident - warm.resident, AllowedGrowthKib);
    EXPECT_LE(last.anonymous - warm.anonymous, AllowedGrowthKib);
    EXPECT_GE(digitsSeen.size(), 2u) << "the first box kept one digit through every round";

    // A last reading over a letter typed into the box shows that the program still reacts.
    lingxi.ClickAt(FirstBox.x + FirstBox.width / 2, 40);
    lingxi.X().PressKeys({XK_Control_L, XK_a});
    lingxi.X().PressKeys({XK_x});
    ASSERT_EQ(lingxi.CopyTextOf(FirstBox), "x");
    lingxi.ClickCentreOf(AskButton);
    EXPECT_TRUE(IsOneDigit(lingxi.CopyTextOf(FirstBox)));
}

}  // namespace
}  // namespace lingxi::e2e
