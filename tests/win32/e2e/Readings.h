#pragma once

#include <functional>

#include "ReadingOnScreen.h"
#include "WineLingxi.h"

namespace lingxi::e2e {

// Asks with `ask` and reads back what the window shows. `cleanVerdict` is the verdict area as
// it looked before any text was drawn there.
ShownReading AskAndRead(WineLingxi& lingxi, const Picture& cleanVerdict,
                        const std::function<void()>& ask);

// Asks again and again until both verdicts were seen, a reading does not fit, or `mostPresses`
// presses were made; the last reading, and in `bothSeen` whether both verdicts were seen.
ShownReading AskUntilBothVerdicts(WineLingxi& lingxi, const Picture& cleanVerdict, int mostPresses,
                                  const std::function<void(int press)>& ask, bool& bothSeen);

}  // namespace lingxi::e2e
