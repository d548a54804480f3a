#pragma once

#include <optional>
#include <string>

#include "Picture.h"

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

// The reading from the digits read back and the verdict area `before` and `after` the press.
// `cleanVerdict` is the area as it looked before any text was drawn there; a verdict is at
// least `ink` new pixels of its colour.
ShownReading ReadingShown(std::optional<std::string> first, std::optional<std::string> second,
                          const Picture& cleanVerdict, const Picture& before, const Picture& after,
                          int ink);

}  // namespace lingxi::e2e
