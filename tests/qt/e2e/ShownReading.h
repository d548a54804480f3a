#pragma once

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
    std::string description;  // digits and ink counts, for failure messages
};

bool IsOneDigit(const std::optional<std::string>& text);

// Presses the ask button and reads back what the window shows. `cleanVerdict` is the verdict
// area as it looked before any text was drawn there.
ShownReading AskAndRead(RunningLingxi& lingxi, const Picture& cleanVerdict);

}  // namespace lingxi::e2e
