/*
 * Seeds a per-thread linear congruential generator from ticks plus a shared counter, and reduces
 * its 15-bit outputs onto inclusive ranges.
 */
#include "RandomSource.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lingxi {

std::uint32_t SeedCounter = 0;
thread_local std::uint32_t GeneratorState = 1;

namespace {
constexpr std::uint32_t Multiplier = 214013;
constexpr std::uint32_t Increment = 2531011;
constexpr std::uint32_t CounterMask = 0xFF;
constexpr std::uint32_t CounterStep = 100;
constexpr std::int32_t DefaultHighest = 0x7FFFFFFF;
constexpr std::int32_t LargestSpan = 0x7FFFFFFE;
}  // namespace

void RandomSource::Reseed() {
    const std::uint32_t seed = ticks_.Milliseconds() + SeedCounter;
    // The step depends on the seed, so same-tick reseeds differ; seed 0x1234 advances it by 52 +
    // 100 = 152.
    SeedCounter += (seed & CounterMask) + CounterStep;
    GeneratorState = seed;
}

std::int32_t RandomSource::NextRaw() {
    // Wraps modulo 2^32; bits 16 to 30 are the output.
    GeneratorState = GeneratorState * Multiplier + Increment;
    return static_cast<std::int32_t>((GeneratorState >> 16) & 0x7FFF);
}

std::int32_t RandomSource::Draw(std::optional<std::int32_t> lowest,
                                std::optional<std::int32_t> highest) {
    std::int32_t low = std::max(lowest.value_or(0), 0);
    std::int32_t high = std::max(highest.value_or(DefaultHighest), 0);
    if (low > high) std::swap(low, high);
    if (low == high) return low;
    // Draw(0, 9): span 9, so raw 12345 gives 0 + 12345 % 10 = 5.
    const std::int32_t span = std::min(high - low, LargestSpan);
    return low + std::abs(NextRaw()) % (span + 1);
}

}  // namespace lingxi
