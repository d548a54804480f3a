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
    EXPECT_EQ(SeedCounter, 332u);
    EXPECT_EQ(random.NextRaw(), 3304);
    EXPECT_EQ(random.NextRaw(), 8221);
    random.Reseed();  // tick 1000 + counter 332
    EXPECT_EQ(GeneratorState, 1332u);
    ticks.value = 1000;
    SeedCounter = 0;
    random.Reseed();
    EXPECT_EQ(random.Draw(0, 9), 4);
    EXPECT_EQ(random.Draw(0, 9), 1);
}

TEST_F(RandomSourceTest, SeedAndCounterWrapAround) {
    ticks.value = 0xFFFFFFF0;
    SeedCounter = 32;
    random.Reseed();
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
        firstOfNewThread = other.NextRaw();
    }).join();
    EXPECT_EQ(firstOfNewThread, 41);
    EXPECT_EQ(random.NextRaw(), 3304);  // this thread's sequence went on undisturbed
}

TEST_F(RandomSourceTest, DrawClampsSwapsAndSkipsEqualBounds) {
    struct Case {
        std::int32_t lowest, highest;
        std::int32_t sameAsLow, sameAsHigh;  // the draw must match one over these bounds
    };
    const Case cases[] = {
        {9, 0, 0, 9},
        {-5, 3, 0, 3},
        {3, -5, 0, 3},
        {10, 20, 10, 20},
    };
    for (const Case& c : cases) {
        GeneratorState = 777;
        const std::int32_t drawn = random.Draw(c.lowest, c.highest);
        GeneratorState = 777;
        EXPECT_EQ(drawn, random.Draw(c.sameAsLow, c.sameAsHigh)) << c.lowest << ".." << c.highest;
    }

    GeneratorState = 777;
    EXPECT_EQ(random.Draw(5, 5), 5);
    EXPECT_EQ(random.Draw(-7, -2), 0);
    EXPECT_EQ(GeneratorState, 777u) << "equal limits must not step the generator";
}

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
    for (int i = 0; i < 100000; ++i) highest = std::max(highest, random.Draw(0, 65535));
    EXPECT_LE(highest, 32767);
    EXPECT_GT(highest, 32000);
}

TEST_F(RandomSourceTest, DigitsFavourZeroToSevenByOneOutputEach) {
    // Every raw output 0..32767 mapped onto 0..9: 3277 ways to each of 0..7, 3276 to 8 and 9.
    std::array<int, 10> ways{};
    for (std::int32_t raw = 0; raw <= 32767; ++raw) ++ways[static_cast<std::size_t>(raw % 10)];
    for (int digit = 0; digit <= 7; ++digit) EXPECT_EQ(ways[static_cast<std::size_t>(digit)], 3277);
    EXPECT_EQ(ways[8], 3276);
    EXPECT_EQ(ways[9], 3276);
    // And Draw is that mapping: the raw output modulo 10.
    for (std::uint32_t state : {1u, 2u, 99u, 0xDEADBEEFu}) {
        GeneratorState = state;
        const std::int32_t raw = random.NextRaw();
        GeneratorState = state;
        EXPECT_EQ(random.Draw(0, 9), raw % 10);
    }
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
        const Text made = NumberToText(value);
        EXPECT_FALSE(made.IsMissing());
        EXPECT_EQ(made.Bytes(), text);
    }
}

TEST(SystemTickCounter, AdvancesInMilliseconds) {
    SystemTickCounter ticks;
    const std::uint32_t before = ticks.Milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t elapsed = ticks.Milliseconds() - before;
    EXPECT_GE(elapsed, 29u);
    EXPECT_LT(elapsed, 5000u);
}

}  // namespace
}  // namespace lingxi
