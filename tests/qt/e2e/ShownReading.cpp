#include "ShownReading.h"

namespace lingxi::e2e {

bool IsOneDigit(const std::optional<std::string>& text) {
    return text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9';
}

ShownReading AskAndRead(RunningLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask) {
    const Rect verdict = lingxi.Scaled(Verdict);
    const Picture before = lingxi.Grab(verdict);
    if (ask)
        ask();
    else
        lingxi.ClickCentreOf(AskButton);
    ShownReading shown;
    shown.first = lingxi.CopyTextOf(FirstBox);
    shown.second = lingxi.CopyTextOf(SecondBox);
    const Picture after = lingxi.Grab(verdict);
    const int blue = NewPixelsNear(after, cleanVerdict, Blue);
    const int red = NewPixelsNear(after, cleanVerdict, Red);
    shown.description = "digits " + shown.first.value_or("(nothing)") + " and " +
                        shown.second.value_or("(nothing)") + ", blue " + std::to_string(blue) +
                        ", red " + std::to_string(red);
    if (!IsOneDigit(shown.first) || !IsOneDigit(shown.second)) return shown;
    // A verdict drawn larger is more ink of its colour.
    const int ink = MinimumInk * lingxi.Scale() * lingxi.Scale();
    if (*shown.first > *shown.second)
        shown.verdictFits = blue >= ink && red == 0;
    else if (*shown.first < *shown.second)
        shown.verdictFits = red >= ink && blue == 0;
    else
        shown.verdictFits = after == before;
    return shown;
}

ShownReading AskUntil(RunningLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                      const std::function<bool(const ShownReading&)>& enough,
                      const std::function<void(int press)>& ask) {
    ShownReading shown;
    for (int press = 1; press <= mostPresses; ++press) {
        shown =
            AskAndRead(lingxi, cleanVerdict, ask ? [&] { ask(press); } : std::function<void()>{});
        shown.description = "press " + std::to_string(press) + ": " + shown.description;
        if (!shown.verdictFits || enough(shown)) break;
    }
    return shown;
}

ShownReading AskUntilAVerdictShows(RunningLingxi& lingxi, const Picture& cleanVerdict) {
    return AskUntil(lingxi, cleanVerdict, 10,
                    [](const ShownReading& shown) { return !shown.IsTie(); });
}

}  // namespace lingxi::e2e
