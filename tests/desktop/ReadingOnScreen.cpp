/*
 * Turns the digits read from both boxes, plus grabs of the verdict area, into a ShownReading. A
 * first digit larger than the second needs at least `ink` new blue pixels and no red. A smaller
 * first digit needs the reverse. Equal digits need the area unchanged by the press. If either box
 * does not hold exactly one digit, verdictFits stays false.
 */
#include "ReadingOnScreen.h"

#include <utility>

#include "ProgramWindow.h"

namespace lingxi::e2e {

bool IsOneDigit(const std::optional<std::string>& text) {
    return text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9';
}

ShownReading ReadingShown(std::optional<std::string> first, std::optional<std::string> second,
                          const Picture& cleanVerdict, const Picture& before, const Picture& after,
                          int ink) {
    ShownReading shown;
    shown.first = std::move(first);
    shown.second = std::move(second);
    // Counting against the clean area rather than `before` still sees a verdict that an earlier
    // press left showing.
    const int blue = NewPixelsNear(after, cleanVerdict, Blue);
    const int red = NewPixelsNear(after, cleanVerdict, Red);
    shown.description = "digits " + shown.first.value_or("(nothing)") + " and " +
                        shown.second.value_or("(nothing)") + ", blue " + std::to_string(blue) +
                        ", red " + std::to_string(red);
    if (!IsOneDigit(shown.first) || !IsOneDigit(shown.second)) return shown;
    // One-character strings compare as their digits, so "7" > "3".
    if (*shown.first > *shown.second)
        shown.verdictFits = blue >= ink && red == 0;
    else if (*shown.first < *shown.second)
        shown.verdictFits = red >= ink && blue == 0;
    else
        shown.verdictFits = after == before;
    return shown;
}

}  // namespace lingxi::e2e
