/*
 * Pins the random source to exact numbers by setting the shared SeedCounter and GeneratorState
 * directly and using a FixedTickCounter as the clock. Reseed mixes the tick with the counter into
 * the generator state, NextRaw steps the generator for a 15-bit output, and Draw maps that output
 * onto a range by remainder. The tests cover wrap-around, per-thread generator state, bound
 * handling and the skew of digit draws. The last two tests check NumberToText and the real
 * millisecond clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <thread>

#include "FixedTickCounter.h"
#include "NumberToText.h"
#include "RandomSource.h"
#include "TickCounter.h"

namespace lingxi {
namespace {

// Each test starts from the process's state at start-up: counter 0, generator 1.
class RandomSourceTest : public ::testing::Test {
  protected:
    // Both values outlive each test, so they are reset here; without this the expected numbers
    // would depend on the order the tests run in.
    void SetUp() override {
        SeedCounter = 0;
        GeneratorState = 1;
    }
    FixedTickCounter ticks;
    RandomSource random{ticks};
};

TEST_F(RandomSourceTest, FirstReseedAtTick1000) {
    ticks.value = 1000;
    random.Reseed();
    EXPECT_EQ(GeneratorState, 1000u);
    // The numbers fit a counter that grows by the seed's low byte plus 100: 1000 is 0x3E8, 0xE8 is
    // 232, and 232 + 100 gives 332.
    EXPECT_EQ(SeedCounter, 332u);
    EXPECT_EQ(random.NextRaw(), 3304);
    EXPECT_EQ(random.NextRaw(), 8221);
    random.Reseed();  // tick 1000 + counter 332
    EXPECT_EQ(GeneratorState, 1332u);
    ticks.value = 1000;
    SeedCounter = 0;
    random.Reseed();
    // With the counter reset the state is 1000 again, so the raw outputs 3304 and 8221 come back
    // and map by remainder to 4 and 1.
    EXPECT_EQ(random.Draw(0, 9), 4);
    EXPECT_EQ(random.Draw(0, 9), 1);
}

TEST_F(RandomSourceTest, SeedAndCounterWrapAround) {
    ticks.value = 0xFFFFFFF0;
    SeedCounter = 32;
    random.Reseed();
    // 0xFFFFFFF0 plus 32 overflows to 16, and the counter moves from 32 by 16 + 100 to 148.
    EXPECT_EQ(GeneratorState, 16u);
    EXPECT_EQ(SeedCounter, 148u);
    EXPECT_EQ(random.Draw(0, 9), 0);
    EXPECT_EQ(random.Draw(0, 9), 4);

    SeedCounter = 0xFFFFFFFF;
    ticks.value = 0xFF;  // seed 0xFE: counter moves by 0xFE + 100 and wraps
    random.Reseed();
    EXPECT_EQ(SeedCounter, 0xFFFFFFFFu + 0xFEu + 100u);
}

TEST_F(RandomSourceTest, ReseedsAtTheSameTickGiveDifferentSeeds) {
    ticks.value = 123456;
    std::uint32_t previousSeed = 0;
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t counterBefore = SeedCounter;
        random.Reseed();
        EXPECT_NE(GeneratorState, previousSeed);
        const std::uint32_t step = SeedCounter - counterBefore;
        // The bounds 100 and 355 are 100 plus the smallest and the largest byte value.
        EXPECT_GE(step, 100u);
        EXPECT_LE(step, 355u);
        previousSeed = GeneratorState;
    }
}

TEST_F(RandomSourceTest, EachThreadHasItsOwnGeneratorStartingAtOne) {
    ticks.value = 1000;
    random.Reseed();
    int firstOfNewThread = -1;
    std::thread([&] {
        FixedTickCounter otherTicks;
        RandomSource other{otherTicks};
        // State 1 stepped once gives 1 × 214013 + 2531011 = 2745024, whose bits from 16 up are 41,
        // so the new thread started from 1 despite this thread's reseed.
        firstOfNewThread = other.NextRaw();
    }).join();
    EXPECT_EQ(firstOfNewThread, 41);
    EXPECT_EQ(random.NextRaw(), 3304);  // this thread's sequence went on undisturbed
}

// Bounds are put in order and a negative bound is taken as 0, so -5..3 draws from 0..3 and -7..-2
// collapses to 0..0; equal bounds return the bound without stepping.
TEST_F(RandomSourceTest, DrawClampsSwapsAndSkipsEqualBounds) {
    // From state 777 the generator's next output is 2575.
    const struct {
        std::int32_t lowest, highest, drawn;
    } cases[] = {
        {0, 9, 5},     // 2575 % 10
        {9, 0, 5},     // as 0..9
        {-5, 3, 3},    // as 0..3: 2575 % 4
        {3, -5, 3},    // as 0..3
        {10, 20, 11},  // 10 + 2575 % 11
    };
    for (const auto& c : cases) {
        GeneratorState = 777;
        EXPECT_EQ(random.Draw(c.lowest, c.highest), c.drawn) << c.lowest << ".." << c.highest;
    }

    GeneratorState = 777;
    EXPECT_EQ(random.Draw(5, 5), 5);
    EXPECT_EQ(random.Draw(-7, -2), 0);
    EXPECT_EQ(GeneratorState, 777u) << "equal limits must not step the generator";
}

// A range at least as wide as the raw output returns that output untouched; an omitted lower bound
// counts as 0, and an omitted upper bound adds the raw output to the lower one.
TEST_F(RandomSourceTest, WideDrawsReturnTheRawOutput) {
    for (const auto& draw : std::array<std::int32_t (*)(RandomSource&), 4>{
             [](RandomSource& r) { return r.Draw(); },
             [](RandomSource& r) { return r.Draw(0, std::numeric_limits<std::int32_t>::max()); },
             [](RandomSource& r) { return r.Draw(std::nullopt, std::nullopt); },
             [](RandomSource& r) { return r.Draw(std::numeric_limits<std::int32_t>::max(), 0); },
         }) {
        GeneratorState = 4242;
        const std::int32_t raw = random.NextRaw();
        GeneratorState = 4242;
        EXPECT_EQ(draw(random), raw);
    }
    // Only the upper bound omitted, and only the lower one.
    GeneratorState = 4242;
    const std::int32_t raw = random.NextRaw();
    GeneratorState = 4242;
    EXPECT_EQ(random.Draw(100, std::nullopt), 100 + raw);
    GeneratorState = 4242;
    EXPECT_EQ(random.Draw(std::nullopt, 9), raw % 10);
}

TEST_F(RandomSourceTest, ADrawNeverExceedsTheRawRange) {
    GeneratorState = 1;
    std::int32_t highest = 0;
    // The raw output has 15 bits and is not stretched to fill a wider range; the lower limit of
    // 32000 shows that draws still reach near the top.
    for (int i = 0; i < 100000; ++i) highest = std::max(highest, random.Draw(0, 65535));
    EXPECT_LE(highest, 32767);
    EXPECT_GT(highest, 32000);
}

// The generator state whose next step gives the raw output `raw`: the step run backwards.
std::uint32_t StateBefore(std::int32_t raw) {
    constexpr std::uint32_t InverseMultiplier = 0xB9B33155;  // 214013 times this is 1 mod 2^32
    // The shift leaves the low 16 bits and the top bit zero; any state with the same output bits
    // would do, and this picks one.
    return ((static_cast<std::uint32_t>(raw) << 16) - 2531011u) * InverseMultiplier;
}

TEST_F(RandomSourceTest, DigitsFavourZeroToSevenByOneOutputEach) {
    // Every raw output 0..32767 drawn onto 0..9: 3277 ways to each of 0..7, 3276 to 8 and 9.
    std::array<int, 10> ways{};
    // 32768 outputs in all: 3276 full rounds of ten cover 0..32759, and the eight left over,
    // 32760..32767, fall on digits 0..7.
    for (std::int32_t raw = 0; raw <= 32767; ++raw) {
        GeneratorState = StateBefore(raw);
        const std::int32_t digit = random.Draw(0, 9);
        ASSERT_EQ(digit, raw % 10) << "raw output " << raw;
        ++ways[static_cast<std::size_t>(digit)];
    }
    for (int digit = 0; digit <= 7; ++digit) EXPECT_EQ(ways[static_cast<std::size_t>(digit)], 3277);
    EXPECT_EQ(ways[8], 3276);
    EXPECT_EQ(ways[9], 3276);
}

TEST(NumberToText, WritesTheDecimalForm) {
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {0, "0"},
        {7, "7"},
        {-12, "-12"},
        {2147483647, "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        // The lowest int32 has no positive counterpart in the type; it must still come out in
        // full.
        const Text made = NumberToText(value);
        EXPECT_FALSE(made.IsMissing());
        EXPECT_EQ(made.Bytes(), text);
    }
}

TEST(SystemTickCounter, AdvancesInMilliseconds) {
    SystemTickCounter ticks;
    const std::uint32_t before = ticks.Milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Unsigned subtraction gives the right elapsed time even if the counter wraps between reads;
    // 29 allows for a clock coarser than the sleep, and 5000 for a loaded machine.
    const std::uint32_t elapsed = ticks.Milliseconds() - before;
    EXPECT_GE(elapsed, 29u);
    EXPECT_LT(elapsed, 5000u);
}

}  // namespace
}  // namespace lingxi
