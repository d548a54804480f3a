#pragma once

#include <functional>

#include "ReadingOnScreen.h"
#include "RunningLingxi.h"

namespace lingxi::e2e {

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
