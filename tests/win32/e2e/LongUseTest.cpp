// Long use of the Windows program under Wine: thousands of presses of the ask button and of the
// verdict area, and presses of the explanation with explorers that end at once or never become
// ready, with the program's memory, kernel handles and GDI and USER objects watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ProcessStatus.h"
#include "ReadingOnScreen.h"
#include "RunLength.h"
#include "TemporaryFolder.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

// Growth of memory after warm-up that still counts as no growth: the allocators settle in steps
// of pages.
constexpr long AllowedGrowthKib = 256;
constexpr int ButtonPressesPerRound = 100;
constexpr int VerdictPressesPerRound = 15;
constexpr int WarmUpRounds = 2;

// What the running program holds, as the ProcessFigures stand-in counts it from outside and,
// for the GDI and USER objects, from inside the program.
struct HeldObjects {
    int handles = 0;
    int handlesOfOtherProcesses = 0;
    int events = 0;
    int gdi = 0;
    int user = 0;
};

std::ostream& operator<<(std::ostream& out, const HeldObjects& held) {
    return out << held.handles << " handles (" << held.handlesOfOtherProcesses
               << " of other processes, " << held.events << " events), " << held.gdi
               << " GDI objects, " << held.user << " USER objects";
}

std::ostream& operator<<(std::ostream& out, const MemoryUse& memory) {
    return out << "VmRSS " << memory.resident << " KiB, Anonymous " << memory.anonymous << " KiB";
}

std::optional<HeldObjects> HeldByTheProgram(WineLingxi& lingxi) {
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "figures.out";
    const std::unique_ptr<ChildProcess> figures =
        lingxi.Prefix().Start(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "ProcessFigures.exe",
                              &lingxi.Desktop(), output, folder.Path() / "figures.err");
    const std::optional<Ending> ending = figures->AwaitEnd(std::chrono::seconds(120));
    if (!ending || !ending->exited || ending->code != 0) return std::nullopt;
    std::map<std::string, int> values;
    std::ifstream in(output);
    std::string name;
    int value = 0;
    while (in >> name >> value) values[name] = value;
    if (values.size() != 5) return std::nullopt;
    return HeldObjects{values["handles"], values["handles-of-other-processes"], values["events"],
                       values["gdi"], values["user"]};
}

// Wine runs lingxi.exe as a Linux process whose command line begins with the program's path.
std::optional<pid_t> LinuxProcessOf(const WineLingxi& lingxi) {
    std::string program = lingxi.ProgramFolderOnWindows().substr(2) + "\\lingxi.exe";
    std::replace(program.begin(), program.end(), '\\', '/');
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "cmdline");
        std::string first;
        std::getline(in, first, '\0');
        if (first == program) return static_cast<pid_t>(std::stol(name));
    }
    return std::nullopt;
}

// Two places on a control, apart enough that presses taking turns at them are no double clicks.
std::vector<Point> TwoPlacesOn(const Rect& control, const Rect& client) {
    const int x = client.x + control.x + control.width / 2;
    const int y = client.y + control.y + control.height / 2;
    return {{x - 20, y}, {x + 20, y}};
}

// The first box's text once the program has taken every press sent before: a copy of the box is
// a round trip through the program. Under Wine on a busy machine the presses of a round can take
// longer than one copy waits, so the copy is asked again until one is answered.
std::optional<std::string> FirstBoxOnceAnswered(WineLingxi& lingxi) {
    std::optional<std::string> text;
    WaitUntil(
        [&] {
            text = lingxi.CopyTextOf(FirstBox);
            return text.has_value();
        },
        StartLimit);
    return text;
}

// One round: the ask button pressed 100 times and the verdict area 15 times among them.
std::vector<Point> RoundOfPresses(const Rect& client) {
    const std::vector<Point> button = TwoPlacesOn(AskButton, client);
    const std::vector<Point> verdict = TwoPlacesOn(Verdict, client);
    std::vector<Point> presses;
    int verdictPresses = 0;
    for (int press = 0; press < ButtonPressesPerRound; ++press) {
        presses.push_back(button[press % 2]);
        if (verdictPresses * ButtonPressesPerRound < press * VerdictPressesPerRound)
            presses.push_back(verdict[verdictPresses++ % 2]);
    }
    return presses;
}

TEST(LongUse, ThousandsOfPressesKeepTheProgramAnsweringWithoutGrowing) {
    const int rounds = Repetitions(4, 20);
    WineLingxi lingxi;
    const std::optional<pid_t> id = LinuxProcessOf(lingxi);
    ASSERT_TRUE(id.has_value()) << "no Linux process runs the program";
    // The first count loads the counter into the program for good.
    ASSERT_TRUE(HeldByTheProgram(lingxi).has_value())
        << "the program's objects could not be counted";
    const std::vector<Point> round = RoundOfPresses(lingxi.Client());
    std::set<std::string> digitsSeen;
    HeldObjects warmHeld;
    MemoryUse warm;
    for (int done = 1; done <= rounds; ++done) {
        SCOPED_TRACE("round " + std::to_string(done));
        lingxi.X().ClickInTurn(round);
        const std::optional<std::string> first = FirstBoxOnceAnswered(lingxi);
        ASSERT_TRUE(IsOneDigit(first)) << first.value_or("(nothing)");
        digitsSeen.insert(*first);
        if (done == WarmUpRounds) {
            const std::optional<HeldObjects> held = HeldByTheProgram(lingxi);
            ASSERT_TRUE(held.has_value());
            warmHeld = *held;
            warm = MemoryOf(*id);
        }
    }
    const std::optional<HeldObjects> lastHeld = HeldByTheProgram(lingxi);
    ASSERT_TRUE(lastHeld.has_value());
    const MemoryUse last = MemoryOf(*id);
    std::cout << rounds * ButtonPressesPerRound << " presses of the ask button and "
              << rounds * VerdictPressesPerRound << " of the verdict area\n"
              << "after warm-up: " << warm << "; " << warmHeld << "\nat the end:    " << last
              << "; " << *lastHeld << "\n";
    EXPECT_LE(last.resident - warm.resident, AllowedGrowthKib);
    EXPECT_LE(last.anonymous - warm.anonymous, AllowedGrowthKib);
    EXPECT_LE(lastHeld->gdi, warmHeld.gdi);
    EXPECT_LE(lastHeld->user, warmHeld.user);
    EXPECT_LE(lastHeld->handles, warmHeld.handles);
    EXPECT_GE(digitsSeen.size(), 2u) << "the first box kept one digit through every round";
}

struct ExplorerPresses {
    const char* name;
    Explorer explorer;
    int shortened;
    int full;
};

void PrintTo(const ExplorerPresses& presses, std::ostream* out) {
    *out << presses.name;
}

class LongUseOfTheExplanation : public ::testing::TestWithParam<ExplorerPresses> {};

// Each press starts an explorer and waits for it; whatever the explorer does, the program keeps
// no handle of it or of its thread, and holds no more handles than after the first press. Wine's
// WaitForInputIdle leaves the started process's idle event open in the caller, one event for
// each wait, which Windows does not: events may grow by one a press, nothing else may.
TEST_P(LongUseOfTheExplanation, LeavesNoHandleOfTheStartedExplorers) {
    const ExplorerPresses& presses = GetParam();
    const int count = Repetitions(presses.shortened, presses.full);
    WineLingxi lingxi(WineLingxi::Options{.explorer = presses.explorer});
    // A reading first, so that copying a box back shows the program answering.
    lingxi.ClickCentreOf(AskButton);
    const std::vector<Point> places = TwoPlacesOn(Explanation, lingxi.Client());
    const auto pressAndAwait = [&](int press) {
        lingxi.X().Click(places[static_cast<std::size_t>(press % 2)].x,
                         places[static_cast<std::size_t>(press % 2)].y);
        return WaitUntil([&] {
            return lingxi.ExplorerCommandLines().size() == static_cast<std::size_t>(press + 1);
        });
    };
    // The first start may open what the system keeps for later starts.
    ASSERT_TRUE(pressAndAwait(0)) << "the explorer was not started";
    ASSERT_TRUE(IsOneDigit(FirstBoxOnceAnswered(lingxi))) << "the program does not answer";
    const std::optional<HeldObjects> first = HeldByTheProgram(lingxi);
    ASSERT_TRUE(first.has_value()) << "the program's objects could not be counted";
    for (int press = 1; press < count; ++press)
        ASSERT_TRUE(pressAndAwait(press)) << "press " << press << " started no explorer";
    // The program has taken every press once it answers a copy of a box.
    ASSERT_TRUE(IsOneDigit(FirstBoxOnceAnswered(lingxi))) << "the program does not answer";
    const std::optional<HeldObjects> last = HeldByTheProgram(lingxi);
    ASSERT_TRUE(last.has_value());
    std::cout << count << " presses of the explanation with explorer " << presses.name
              << "\nafter the first: " << *first << "\nat the end:      " << *last << "\n";
    EXPECT_EQ(last->handlesOfOtherProcesses, 0);
    EXPECT_LE(last->handles - last->events, first->handles - first->events);
    EXPECT_LE(last->events - first->events, count - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Explorers, LongUseOfTheExplanation,
    ::testing::Values(ExplorerPresses{"EndingAtOnce", Explorer::Recording, 10, 100},
                      ExplorerPresses{"NeverReady", Explorer::NeverIdle, 3, 10}),
    [](const ::testing::TestParamInfo<ExplorerPresses>& info) { return info.param.name; });

}  // namespace
}  // namespace lingxi::e2e
