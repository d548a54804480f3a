#pragma once

#include <functional>
#include <optional>
#include <string>

#include "WineLingxi.h"

namespace lingxi::e2e {

// One press of the ask button as the window shows it: the digits read back from the two
// boxes, and whether the verdict area then shows the verdict they call for: blue when the
// first is larger, red when the second is, and the area as it was on a tie.
struct ShownReading {
    std::optional<std::string> first;
    std::optional<std::string> second;
    bool verdictFits = false;
    std::string description;  // the digits and ink counts, for failure messages

    bool IsTie() const { return first == second; }
};

bool IsOneDigit(const std::optional<std::string>& text);

// Asks with `ask` and reads back what the window shows. `cleanVerdict` is the verdict area as
// it looked before any text was drawn there.
ShownReading AskAndRead(WineLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask);

// Asks again and again until both verdicts were seen, a reading does not fit, or `mostPresses`
// presses were made; the last reading, and in `bothSeen` whether both verdicts were seen.
ShownReading AskUntilBothVerdicts(WineLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                                  const std::function<void(int press)>& ask, bool& bothSeen);

}  // namespace lingxi::e2e
