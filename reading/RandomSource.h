#pragma once

#include <cstdint>
#include <optional>

#include "TickCounter.h"

namespace lingxi {

// Process-wide counter mixed into every seed, so that two reseeds at the same tick differ.
// Only Reseed changes it in the program; tests set it to reach a given state.
extern std::uint32_t SeedCounter;
// The calling thread's generator state; 1 until the thread first reseeds.
extern thread_local std::uint32_t GeneratorState;

// The digits of a reading: a seed from the tick counter and SeedCounter, a 32-bit linear
// congruential generator with a 15-bit output, and a remainder onto an inclusive range.
class RandomSource {
  public:
    explicit RandomSource(const TickCounter& ticks) : ticks_(ticks) {}

    void Reseed();
    // One generator step; 0..32767.
    std::int32_t NextRaw();
    // A value from lowest to highest inclusive; bounds below 0 count as 0 and may come in
    // either order. Equal bounds return that value without stepping the generator.
    std::int32_t Draw(std::optional<std::int32_t> lowest = std::nullopt,
                      std::optional<std::int32_t> highest = std::nullopt);

  private:
    const TickCounter& ticks_;
};

}  // namespace lingxi
