#pragma once

#include "FixedTickCounter.h"
#include "RandomSource.h"

namespace lingxi {

// Sets the tick counter to the first tick at which the next press draws two digits that
// `wanted(first, second)` accepts. SeedCounter is left as it was, so the press draws them.
template <class Wanted>
void AimTicks(FixedTickCounter& ticks, RandomSource& random, Wanted wanted) {
    for (std::uint32_t tick = 0;; ++tick) {
        const std::uint32_t counter = SeedCounter;
        ticks.value = tick;
        random.Reseed();
        const int first = random.Draw(0, 9);
        const int second = random.Draw(0, 9);
        SeedCounter = counter;
        if (wanted(first, second)) return;
    }
}

}  // namespace lingxi
