// The window on a screen scaled by two, against the same window at scale one. A reading at
// scale two is in ScreenshotTest.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pointing.h"
#include "RunningLingxi.h"

namespace lingxi::e2e {
namespace {

constexpr int Scale = 2;
constexpr Rgb Black{0, 0, 0};

std::unique_ptr<RunningLingxi> StartedAtScaleTwo() {
    return std::make_unique<RunningLingxi>(RunningLingxi::Options{.scale = Scale});
}

// The colours of the pointer's picture, its see-through parts as black.
Picture ColoursOf(const PointerImage& pointer) {
    std::vector<Rgb> pixels;
    for (const std::uint32_t argb : pointer.pixels)
        pixels.push_back({static_cast<std::uint8_t>(argb >> 16),
                          static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)});
    return Picture(pointer.width, pointer.height, std::move(pixels));
}

Rect Doubled(const Rect& area) {
    return {area.x * Scale, area.y * Scale, area.width * Scale, area.height * Scale};
}

// The mean difference of the channels between the scaled picture and the unscaled one over
// `area` of the scaled one, each unscaled pixel standing for a square of Scale × Scale.
double MeanDifference(const Picture& scaled, const Picture& unscaled, const Rect& area) {
    long long sum = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgb a = scaled.At(x, y), b = unscaled.At(x / Scale, y / Scale);
            sum +=
                std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        }
    return static_cast<double>(sum) / (3.0 * area.width * area.height);
}

// The share of the Scale × Scale squares of `area` that hold more than one colour. A picture
// whose pixels were merely repeated holds none.
double MixedSquares(const Picture& picture, const Rect& area) {
    int mixed = 0, squares = 0;
    for (int y = area.y; y + Scale <= area.y + area.height; y += Scale)
        for (int x = area.x; x + Scale <= area.x + area.width; x += Scale) {
            ++squares;
            bool uniform = true;
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx)
                    uniform = uniform && picture.At(x + dx, y + dy) == picture.At(x, y);
            if (!uniform) ++mixed;
        }
    return squares == 0 ? 0.0 : static_cast<double>(mixed) / squares;
}

TEST(HighDpi, AtScaleTwoTheWindowIsTheWindowAtScaleOneDoubled) {
    RunningLingxi plain;
    const Picture one = plain.GrabClient();
    const std::unique_ptr<RunningLingxi> scaled = StartedAtScaleTwo();
    ASSERT_EQ(scaled->Client().width, Scale * plain.Client().width);
    ASSERT_EQ(scaled->Client().height, Scale * plain.Client().height);
    const Picture two = scaled->GrabClient();

    // The boxes: their fields of colour where the unscaled ones lie, doubled.
    const struct {
        Rect box;
        Rgb back;
    } boxes[] = {{FirstBox, Green}, {SecondBox, Red}};
    for (const auto& [box, back] : boxes) {
        const std::optional<Rect> field = BoundsNear(one, box, back, 0);
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(BoundsNear(two, Doubled(box), back, 0), Doubled(*field));
    }

    // The button and the picture beneath the labels look as they do unscaled, at twice the
    // size, drawn at the screen's own resolution: the picture smoothly, and neither in squares
    // of repeated pixels. Where the picture is plain a smooth doubling leaves squares of four
    // equal pixels too: the tests' own bilinear doubling of their own decode mixes 29 % of the
    // squares of that band, the scaling rule's 26 %; a stretch mixes none.
    const Rect pictureAlone{0, 2 * 80, two.Width(), 2 * 24};  // between the boxes and the labels
    const struct {
        const char* what;
        Rect area;
        double mostDifference;
        double fewestMixed;
    } areas[] = {
        {"button", Doubled(AskButton), 14, 0.1},
        {"picture", pictureAlone, 6, 0.2},
    };
    for (const auto& [what, area, mostDifference, fewestMixed] : areas) {
        EXPECT_LE(MeanDifference(two, one, area), mostDifference) << what;
        EXPECT_GE(MixedSquares(two, area), fewestMixed) << what;
    }

    // The explanation's text covers twice the height and width, drawn at the screen's own
    // resolution rather than with its pixels repeated.
    const int InkTolerance = 60;
    const std::optional<Rect> inkOne = BoundsNear(one, Explanation, Black, InkTolerance);
    const std::optional<Rect> inkTwo = BoundsNear(two, Doubled(Explanation), Black, InkTolerance);
    ASSERT_TRUE(inkOne && inkTwo);
    const Rect expected = Doubled(*inkOne);
    EXPECT_NEAR(inkTwo->x, expected.x, Scale);
    EXPECT_NEAR(inkTwo->y, expected.y, Scale);
    EXPECT_NEAR(inkTwo->width, expected.width, 2 * Scale);
    EXPECT_NEAR(inkTwo->height, expected.height, 2 * Scale);
    EXPECT_GE(MixedSquares(two, *inkTwo), 0.1);
}

TEST(HighDpi, AtScaleTwoTheCursorsAreEnlargedSmoothlyWithTheirHotspots) {
    const std::unique_ptr<RunningLingxi> scaled = StartedAtScaleTwo();
    const struct {
        const char* over;
        Rect control;
        int hotX;
        int hotY;
    } cursors[] = {
        {"button", AskButton, 8, 3},
        {"explanation", Explanation, 9, 5},
        {"verdict", Verdict, 14, 14},
    };
    for (const auto& [over, control, hotX, hotY] : cursors) {
        SCOPED_TRACE(over);
        std::optional<PointerImage> shown;
        ASSERT_TRUE(PointAt(
            *scaled, Doubled(control),
            [&](const PointerImage& now) {
                return now.hotspotX == Scale * hotX && now.hotspotY == Scale * hotY;
            },
            shown))
            << Describe(shown);
        EXPECT_EQ(shown->width, Scale * 32);
        EXPECT_EQ(shown->height, Scale * 32);
        EXPECT_GE(MixedSquares(ColoursOf(*shown), {0, 0, shown->width, shown->height}), 0.2);
    }
}

}  // namespace
}  // namespace lingxi::e2e
