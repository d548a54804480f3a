#pragma once

// Asking for readings on the running program's window and reading back what it shows, as both
// programs' end-to-end tests do it. A running program offers X(), Grab, ClickCentreOf, CopyTextOf,
// and Scale and Scaled for its scale factor.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "ProgramWindow.h"
#include "ReadingOnScreen.h"

namespace lingxi::e2e {

// Asks with `ask` (by default a click on the ask button) and reads back what the window shows.
// `cleanVerdict` is the verdict area as it looked before any text was drawn there.
template <typename RunningProgram>
ShownReading AskAndRead(RunningProgram& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask = {}) {
    const Rect verdict = lingxi.Scaled(Verdict);
    const Picture before = lingxi.Grab(verdict);
    if (ask)
        ask();
    else
        lingxi.ClickCentreOf(AskButton);
    std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
    std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
    const Picture after = lingxi.Grab(verdict);
    // A verdict drawn larger is more ink of its colour.
    return ReadingShown(std::move(first), std::move(second), cleanVerdict, before, after,
                        MinimumInk * lingxi.Scale() * lingxi.Scale());
}

// Asks and reads back again and again until `enough` accepts the readings so far, or a reading
// shows a verdict that does not fit, or `mostPresses` presses were made; the last reading. The
// caller asserts that it fits and that `enough` was reached.
template <typename RunningProgram>
ShownReading AskUntil(RunningProgram& lingxi, const Picture& cleanVerdict, int mostPresses,
                      const std::function<bool(const ShownReading&)>& enough,
                      const std::function<void(int press)>& ask = {}) {
    ShownReading shown;
    for (int press = 1; press <= mostPresses; ++press) {
        shown =
            AskAndRead(lingxi, cleanVerdict, ask ? [&] { ask(press); } : std::function<void()>{});
        shown.description = "press " + std::to_string(press) + ": " + shown.description;
        if (!shown.verdictFits || enough(shown)) break;
    }
    return shown;
}

// A tie shows no verdict: asks until a reading shows one, at most ten times.
template <typename RunningProgram>
ShownReading AskUntilAVerdictShows(RunningProgram& lingxi, const Picture& cleanVerdict) {
    return AskUntil(lingxi, cleanVerdict, 10,
                    [](const ShownReading& shown) { return !shown.IsTie(); });
}

// The two ways a person asks: a click on the ask button, or Space with the focus on it.
enum class AskBy { MouseClick, SpaceKey };

inline const char* NameOf(AskBy way) {
    return way == AskBy::MouseClick ? "MouseClick" : "SpaceKey";
}
inline void PrintTo(AskBy way, std::ostream* out) {
    *out << NameOf(way);
}

// Each press draws two digits; the verdict follows them: blue when the first is larger, red
// when the second is, and nothing new on a tie. Asks by `way` until both verdicts were seen, at
// most 40 times, and checks the last reading; every one before it fitted its digits.
template <typename RunningProgram>
void ExpectBothVerdictsAskingBy(RunningProgram& lingxi, AskBy way) {
    const auto ask = [&](int press) {
        if (way == AskBy::MouseClick) {
            lingxi.ClickCentreOf(AskButton);
            return;
        }
        // Reading the boxes back left the focus in a box; Tab brings it back to the button.
        if (press > 1) lingxi.X().PressKeys({XK_Tab});
        lingxi.X().PressKeys({XK_space});
    };
    bool favourableSeen = false;
    bool unfavourableSeen = false;
    const ShownReading last = AskUntil(
        lingxi, lingxi.Grab(Verdict), 40,
        [&](const ShownReading& shown) {
            favourableSeen = favourableSeen || *shown.first > *shown.second;
            unfavourableSeen = unfavourableSeen || *shown.first < *shown.second;
            return favourableSeen && unfavourableSeen;
        },
        ask);
    ASSERT_TRUE(IsOneDigit(last.first) && IsOneDigit(last.second)) << last.description;
    EXPECT_TRUE(last.verdictFits) << last.description;
    EXPECT_TRUE(favourableSeen) << last.description;
    EXPECT_TRUE(unfavourableSeen) << last.description;
}

}  // namespace lingxi::e2e
