#pragma once

#include <functional>
#include <optional>
#include <string>

#include "RunningLingxi.h"

namespace lingxi::e2e {

// One press of the ask button as the window shows it: the digits read back from the two
// boxes, and whether the verdict area then shows the verdict they call for: blue when the
// first is larger, red when the second is, and the area as it was on a tie.
struct ShownReading {
    std::optional<std::string> first;
    std::optional<std::string> second;
    bool verdictFits = false;
    std::string description;  // the press, digits and ink counts, for failure messages

    bool IsTie() const { return first == second; }
};

bool IsOneDigit(const std::optional<std::string>& text);

// Asks with `ask` (by default a click on the ask button) and reads back what the window shows.
// `cleanVerdict` is the verdict area as it looked before any text was drawn there.
ShownReading AskAndRead(RunningLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask = {});

// Asks and reads back again and again until `enough` accepts the readings so far, or a reading
// shows a verdict that does not fit, or `mostPresses` presses were made; the last reading. The
// caller asserts that it fits and that `enough` was reached.
ShownReading AskUntil(RunningLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                      const std::function<bool(const ShownReading&)>& enough,
                      const std::function<void(int press)>& ask = {});

// A tie shows no verdict: asks until a reading shows one, at most ten times.
ShownReading AskUntilAVerdictShows(RunningLingxi& lingxi, const Picture& cleanVerdict);

}  // namespace lingxi::e2e
