// The scaling rule both window layers read, and the smooth scaling of the background picture.
#include <gtest/gtest.h>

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

TEST(SmoothScaling, GivesNothingForNoPictureOrNoSize) {
    EXPECT_TRUE(ScaledSmoothly(RgbRows{}, 4, 4).rgb.empty());
    EXPECT_TRUE(ScaledSmoothly(Grey(1, 1, {5}), 0, 4).rgb.empty());
    // Rows shorter than the size they claim.
    EXPECT_TRUE(ScaledSmoothly(RgbRows{4, 4, {1, 2, 3}}, 8, 8).rgb.empty());
}

}  // namespace
}  // namespace lingxi
