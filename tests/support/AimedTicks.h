#pragma once

#include <cstdint>
#include <stdexcept>

#include "FixedTickCounter.h"
#include "RandomSource.h"

namespace lingxi {

// Each of the hundred pairs of digits turns up within a few thousand ticks; a search this long
// that finds none means the draw is broken, and the test fails instead of searching forever.
inline constexpr std::uint32_t AimedTicksSearched = 1'000'000;

// Sets the tick counter to the first tick at which the next press draws two digits that
// `wanted(first, second)` accepts. SeedCounter is left as it was, so the press draws them.
// Throws when no tick within AimedTicksSearched gives such digits.
template <class Wanted>
void AimTicks(FixedTickCounter& ticks, RandomSource& random, Wanted wanted) {
    const std::uint32_t counter = SeedCounter;
    for (std::uint32_t tick = 0; tick < AimedTicksSearched; ++tick) {
        ticks.value = tick;
        random.Reseed();
        const int first = random.Draw(0, 9);
        const int second = random.Draw(0, 9);
        SeedCounter = counter;
        if (wanted(first, second)) return;
    }
    throw std::runtime_error("no tick gives the wanted digits: the draw is broken");
}

}  // namespace lingxi
