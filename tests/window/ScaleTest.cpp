// The scaling rule both window layers read, and the smooth scaling of the background picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>

#include "ControlLayout.h"
#include "Scale.h"
#include "SmoothScaling.h"

namespace lingxi {
namespace {

TEST(Scale, RoundsEachLengthToTheNearestPixelHalvesAwayFromZero) {
    const struct {
        int dpi;
        int length;
        int scaled;
    } cases[] = {
        {96, 268, 268},  {120, 268, 335}, {120, 239, 299},  // 298.75
        {144, 239, 359},                                    // 358.5
        {144, 75, 113},  {120, 1, 1},     {144, 1, 2},      // 1.25 and 1.5
        {192, 263, 526}, {144, -40, -60}, {120, -2, -3},    // -2.5
        {72, 3, 2},                                         // 2.25
    };
    for (const auto& [dpi, length, scaled] : cases)
        EXPECT_EQ(Scale(dpi).Of(length), scaled) << length << " at " << dpi << " DPI";
}

TEST(Scale, ANonsenseResolutionIsTheBaseOne) {
    EXPECT_TRUE(Scale(0).IsBase());
    EXPECT_TRUE(Scale(-144).IsBase());
    EXPECT_EQ(Scale(0).Of(268), 268);
}

TEST(Scale, AControlsPlaceScalesLeftTopWidthAndHeightEachOnItsOwn) {
    // The ask button at 184, 8, 75 × 65: at 150 % its right edge is 276 + 113, not 388.5 rounded.
    EXPECT_EQ(PlaceAt(ControlLayout[AskButtonIndex], Scale(144)), (ScaledPlace{276, 12, 113, 98}));
    EXPECT_EQ(ClientWidthAt(Scale(192)), 536);
    EXPECT_EQ(ClientHeightAt(Scale(192)), 478);
}

RgbRows Grey(int width, int height, std::vector<unsigned char> levels) {
    RgbRows rows{width, height, {}};
    for (unsigned char level : levels) rows.rgb.insert(rows.rgb.end(), {level, level, level});
    return rows;
}

TEST(SmoothScaling, BlendsBetweenPixelCentres) {
    // Two pixels, 0 and 200, doubled: the centres of the new pixels lie at a quarter and three
    // quarters of the way from one old centre to the next, the outer ones on the edge.
    const RgbRows doubled = ScaledSmoothly(Grey(2, 1, {0, 200}), 4, 1);
    ASSERT_EQ(doubled.width, 4);
    ASSERT_EQ(doubled.height, 1);
    const std::vector<unsigned char> expected = {0, 0, 0, 50, 50, 50, 150, 150, 150, 200, 200, 200};
    EXPECT_EQ(doubled.rgb, expected);
}

TEST(SmoothScaling, KeepsAPlainPictureAndItsSizeWhenNotScaled) {
    const RgbRows plain = Grey(3, 2, {90, 90, 90, 90, 90, 90});
    EXPECT_EQ(ScaledSmoothly(plain, 5, 7).rgb, std::vector<unsigned char>(5 * 7 * 3, 90));
    const RgbRows picture = Grey(3, 1, {10, 20, 30});
    EXPECT_EQ(ScaledSmoothly(picture, 3, 1).rgb, picture.rgb);
}

// The test's own bilinear blend between pixel centres, edges repeated, in exact arithmetic.
unsigned char Bilinear(const RgbRows& picture, int width, int height, int x, int y, int channel) {
    const auto along = [](int i, int from, int to) {
        const double at = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(at);
        return std::tuple{first, std::min(first + 1, from - 1), at - first};
    };
    const auto [left, right, across] = along(x, picture.width, width);
    const auto [top, bottom, down] = along(y, picture.height, height);
    const auto level = [&](int column, int row) {
        return double(picture.rgb[(std::size_t(row) * picture.width + column) * 3 + channel]);
    };
    const double upper = level(left, top) * (1 - across) + level(right, top) * across;
    const double lower = level(left, bottom) * (1 - across) + level(right, bottom) * across;
    return static_cast<unsigned char>(std::lround(upper * (1 - down) + lower * down));
}

TEST(SmoothScaling, EveryPixelIsTheBilinearBlendOfItsFourNeighbours) {
    // A picture of noise, so that a pixel blended from the wrong rows or columns shows; enlarged
    // and reduced by whole and broken factors, in each direction on its own.
    std::mt19937 noise(16);
    RgbRows picture{13, 11, std::vector<unsigned char>(13 * 11 * 3)};
    for (unsigned char& level : picture.rgb) level = static_cast<unsigned char>(noise());
    const struct {
        int width;
        int height;
    } sizes[] = {{26, 22}, {20, 17}, {13, 30}, {40, 11}, {7, 5}, {19, 4}};
    for (const auto& [width, height] : sizes) {
        const RgbRows scaled = ScaledSmoothly(picture, width, height);
        ASSERT_EQ(scaled.rgb.size(), std::size_t(width) * height * 3);
        int largest = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    const int got = scaled.rgb[(std::size_t(y) * width + x) * 3 + channel];
                    largest = std::max(
                        largest, std::abs(got - Bilinear(picture, width, height, x, y, channel)));
                }
        // Each direction rounds to a whole level once.
        EXPECT_LE(largest, 1) << width << " x " << height;
    }
}

TEST(SmoothScaling, GivesNothingForNoPictureOrNoSize) {
    EXPECT_TRUE(ScaledSmoothly(RgbRows{}, 4, 4).rgb.empty());
    EXPECT_TRUE(ScaledSmoothly(Grey(1, 1, {5}), 0, 4).rgb.empty());
    // Rows shorter than the size they claim.
    EXPECT_TRUE(ScaledSmoothly(RgbRows{4, 4, {1, 2, 3}}, 8, 8).rgb.empty());
}

}  // namespace
}  // namespace lingxi
