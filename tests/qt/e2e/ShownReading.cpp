/*
 * Asks for readings and collects what the window shows of them. AskAndRead asks once, either
 * through a given step or with a click on the button. It reads both boxes back through the
 * clipboard and grabs the verdict area before and after. AskUntil repeats that up to a limit of
 * presses.
 */
#include "ShownReading.h"

#include <utility>

namespace lingxi::e2e {

ShownReading AskAndRead(RunningLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask) {
    const Rect verdict = lingxi.Scaled(Verdict);
    // Grabbed before asking, so the change is judged against this press's own starting picture.
    const Picture before = lingxi.Grab(verdict);
    if (ask)
        ask();
    else
        lingxi.ClickCentreOf(AskButton);
    std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
    std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
    // Grabbed only after both boxes are read, by which time the program has taken the ask.
    const Picture after = lingxi.Grab(verdict);
    // A verdict drawn larger is more ink of its colour.
    return ReadingShown(std::move(first), std::move(second), cleanVerdict, before, after,
                        MinimumInk * lingxi.Scale() * lingxi.Scale());
}

ShownReading AskUntil(RunningLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                      const std::function<bool(const ShownReading&)>& enough,
                      const std::function<void(int press)>& ask) {
    ShownReading shown;
    for (int press = 1; press <= mostPresses; ++press) {
        shown =
            AskAndRead(lingxi, cleanVerdict, ask ? [&] { ask(press); } : std::function<void()>{});
        shown.description = "press " + std::to_string(press) + ": " + shown.description;
        // A verdict that does not fit ends the loop at once. If no reading is enough, the last is
        // returned; with mostPresses at 0, a default reading is returned.
        if (!shown.verdictFits || enough(shown)) break;
    }
    return shown;
}

ShownReading AskUntilAVerdictShows(RunningLingxi& lingxi, const Picture& cleanVerdict) {
    return AskUntil(lingxi, cleanVerdict, 10,
                    [](const ShownReading& shown) { return !shown.IsTie(); });
}

}  // namespace lingxi::e2e
