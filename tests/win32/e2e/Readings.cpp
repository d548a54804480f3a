#include "Readings.h"

namespace lingxi::e2e {

bool IsOneDigit(const std::optional<std::string>& text) {
    return text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9';
}

ShownReading AskAndRead(WineLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask) {
    const Picture before = lingxi.Grab(Verdict);
    ask();
    ShownReading shown;
    shown.first = lingxi.CopyTextOf(FirstBox);
    shown.second = lingxi.CopyTextOf(SecondBox);
    const Picture after = lingxi.Grab(Verdict);
    const int blue = NewPixelsNear(after, cleanVerdict, Blue);
    const int red = NewPixelsNear(after, cleanVerdict, Red);
    shown.description = "digits " + shown.first.value_or("(nothing)") + " and " +
                        shown.second.value_or("(nothing)") + ", blue " + std::to_string(blue) +
                        ", red " + std::to_string(red);
    if (!IsOneDigit(shown.first) || !IsOneDigit(shown.second)) return shown;
    if (*shown.first > *shown.second)
        shown.verdictFits = blue >= MinimumInk && red == 0;
    else if (*shown.first < *shown.second)
        shown.verdictFits = red >= MinimumInk && blue == 0;
    else
        shown.verdictFits = after == before;
    return shown;
}

ShownReading AskUntilBothVerdicts(WineLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                                  const std::function<void(int press)>& ask, bool& bothSeen) {
    bool favourable = false;
    bool unfavourable = false;
    ShownReading shown;
    for (int press = 1; press <= mostPresses; ++press) {
        shown = AskAndRead(lingxi, cleanVerdict, [&] { ask(press); });
        shown.description = "press " + std::to_string(press) + ": " + shown.description;
        if (!shown.verdictFits) break;
        favourable = favourable || *shown.first > *shown.second;
        unfavourable = unfavourable || *shown.first < *shown.second;
        if (favourable && unfavourable) break;
    }
    bothSeen = favourable && unfavourable;
    return shown;
}

}  // namespace lingxi::e2e
