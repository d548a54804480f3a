/*
 * Asks the program for a reading through a caller-supplied action, reads both boxes' text, and
 * grabs the verdict area before and after, handing all of it to ReadingShown to judge;
 * AskUntilBothVerdicts repeats this press by press until both a larger and a smaller first digit
 * have been seen.
 */
#include "Readings.h"

#include <utility>

namespace lingxi::e2e {

ShownReading AskAndRead(WineLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask) {
    const Picture before = lingxi.Grab(Verdict);
    ask();
    std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
    std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
    const Picture after = lingxi.Grab(Verdict);
    return ReadingShown(std::move(first), std::move(second), cleanVerdict, before, after,
                        MinimumInk);
}

ShownReading AskUntilBothVerdicts(WineLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                                  const std::function<void(int press)>& ask, bool& bothSeen) {
    bool favourable = false;
    bool unfavourable = false;
    ShownReading shown;
    for (int press = 1; press <= mostPresses; ++press) {
        shown = AskAndRead(lingxi, cleanVerdict, [&] { ask(press); });
        shown.description = "press " + std::to_string(press) + ": " + shown.description;
        // A reading whose verdict does not fit ends the presses and is returned, leaving bothSeen
        // false.
        if (!shown.verdictFits) break;
        // Equal digits count toward neither verdict.
        favourable = favourable || *shown.first > *shown.second;
        unfavourable = unfavourable || *shown.first < *shown.second;
        if (favourable && unfavourable) break;
    }
    bothSeen = favourable && unfavourable;
    return shown;
}

}  // namespace lingxi::e2e
