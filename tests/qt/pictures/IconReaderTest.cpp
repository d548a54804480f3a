#include "IconReader.h"

#include <QPixmap>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EmbeddedAssets.h"
#include "IconFile.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

// Where the first image of an icon file starts, after the directory of one entry.
constexpr std::size_t kImage = 22;

class ProgramIconTest : public test::WithGuiApplication {};

TEST_F(ProgramIconTest, HasALargeAndASmallSize) {
    const QIcon icon = ReadIcon(ProgramIconData());
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

// A 32 x 32 icon of 24 bits per pixel whose red grows with x and green with y, 8 a pixel, on
// blue 200; its mask makes the two leftmost columns transparent.
Bytes GradientIcon() {
    constexpr std::size_t header = 40, colourRow = 32 * 3, maskRow = 4;
    Bytes icon(kImage + header + 32 * colourRow + 32 * maskRow, 0);
    test::Put16(icon, 2, 1);  // an icon file
    test::Put16(icon, 4, 1);  // with one image
    icon[6] = 32;
    icon[7] = 32;
    test::Put16(icon, 10, 1);
    test::Put16(icon, 12, 24);
    test::Put32(icon, 14, static_cast<std::uint32_t>(icon.size() - kImage));
    test::Put32(icon, 18, kImage);
    test::Put32(icon, kImage, header);
    test::Put32(icon, kImage + 4, 32);
    test::Put32(icon, kImage + 8, 64);  // colour rows and mask rows
    test::Put16(icon, kImage + 12, 1);
    test::Put16(icon, kImage + 14, 24);
    for (int y = 0; y < 32; ++y) {
        // Rows are stored bottom up, pixels as blue, green, red.
        const std::size_t row = kImage + header + static_cast<std::size_t>(31 - y) * colourRow;
        for (std::size_t x = 0; x < 32; ++x) {
            icon[row + 3 * x] = 200;
            icon[row + 3 * x + 1] = static_cast<unsigned char>(8 * y);
            icon[row + 3 * x + 2] = static_cast<unsigned char>(8 * x);
        }
        icon[kImage + header + 32 * colourRow + static_cast<std::size_t>(31 - y) * maskRow] = 0xC0;
    }
    return icon;
}

// Each pixel of the small icon stands for a 2 x 2 block of the large one and shows the block's
// mean colour: red 16 i + 4 and green 16 j + 4, the first column transparent. Cutting, shifting,
// flipping or picking one pixel of each block instead breaks this.
TEST_F(ProgramIconTest, SmallSizeIsTheLargeOneScaledSmoothly) {
    const QIcon icon = ReadIcon(GradientIcon());
    ASSERT_FALSE(icon.isNull());
    const QImage small =
        icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(small.size(), QSize(16, 16));
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(qAlpha(small.pixel(0, j)), 0) << "0," << j;
        for (int i = 1; i < 16; ++i) {
            const QRgb pixel = small.pixel(i, j);
            EXPECT_EQ(qAlpha(pixel), 255) << i << "," << j;
            EXPECT_NEAR(qRed(pixel), 16 * i + 4, 1) << i << "," << j;
            EXPECT_NEAR(qGreen(pixel), 16 * j + 4, 1) << i << "," << j;
            EXPECT_NEAR(qBlue(pixel), 200, 1) << i << "," << j;
        }
    }
}

// Sorts the leaf's opaque pixels into the colours an autumn leaf is made of.
struct LeafColours {
    int orange = 0;
    int red = 0;
    int brown = 0;
    int transparent = 0;
};

LeafColours CountLeafColours(const QImage& image) {
    LeafColours counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            if (qAlpha(pixel) == 0) {
                ++counts.transparent;
            } else if (r >= 200 && g >= 100 && g <= 200 && b < 100) {
                ++counts.orange;
            } else if (r >= 170 && g < 90 && b < 80) {
                ++counts.red;
            } else if (r < 170 && r > g && g > b && g < 110) {
                ++counts.brown;
            }
        }
    }
    return counts;
}

TEST(ProgramIconPictureTest, IsAnAutumnLeafOnATransparentGround) {
    const std::optional<QImage> image = ReadIconImage(ProgramIconData());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->size(), QSize(32, 32));
    const LeafColours counts = CountLeafColours(*image);
    EXPECT_GT(counts.orange, 20);
    EXPECT_GT(counts.red, 20);
    EXPECT_GT(counts.brown, 10);
    EXPECT_GT(counts.transparent, 300);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 31)}) {
        EXPECT_EQ(qAlpha(image->pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
}

TEST(ProgramIconPictureTest, StemReachesTheLowerLeft) {
    const std::optional<QImage> image = ReadIconImage(ProgramIconData());
    ASSERT_TRUE(image.has_value());
    // The drawn pixel furthest towards the lower left corner.
    QPoint furthest(31, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(image->pixel(x, y)) != 0 && y - x > furthest.y() - furthest.x()) {
                furthest = QPoint(x, y);
            }
        }
    }
    EXPECT_LT(furthest.x(), 8);
    EXPECT_GT(furthest.y(), 24);
    const QRgb stem = image->pixel(furthest);
    EXPECT_LT(qRed(stem) + qGreen(stem) + qBlue(stem), 300) << "the stem is dark";
}

// The icon set read image by image: each entry's picture at its side, the largest from its PNG,
// nothing past the last entry, and a file cut short losing only the image that was cut.
class IconSetReadingTest : public test::WithGuiApplication {};

TEST_F(IconSetReadingTest, ReadsEachImageAtItsSide) {
    const Bytes iconSet = test::ReadCommittedAsset("lingxi-full.ico");
    const std::vector<int> sides{16, 20, 24, 32, 40, 48, 64, 128, 256};
    ASSERT_EQ(IconFileImageCount(iconSet, IconFileType::Icon), sides.size());
    EXPECT_EQ(IconFileImageCount(iconSet, IconFileType::Cursor), 0u);
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const std::optional<IconFileImage> image =
            ReadIconFileImage(iconSet, IconFileType::Icon, index);
        ASSERT_TRUE(image.has_value()) << index;
        EXPECT_EQ(image->image.size(), QSize(sides[index], sides[index]));
        // The middle of the leaf is opaque at every side.
        EXPECT_EQ(qAlpha(image->image.pixel(sides[index] / 2, sides[index] / 2)), 255) << index;
    }
    EXPECT_FALSE(ReadIconFileImage(iconSet, IconFileType::Icon, sides.size()).has_value());

    Bytes cut = iconSet;
    cut.resize(cut.size() - 100);
    EXPECT_TRUE(ReadIconFileImage(cut, IconFileType::Icon, sides.size() - 2).has_value());
    EXPECT_FALSE(ReadIconFileImage(cut, IconFileType::Icon, sides.size() - 1).has_value());
}

struct IconDamage {
    std::string name;
    std::function<Bytes(Bytes)> apply;
};

// Names the case in test output.
void PrintTo(const IconDamage& value, std::ostream* out) {
    *out << value.name;
}

class DamagedIconTest : public test::WithGuiApplication,
                        public ::testing::WithParamInterface<IconDamage> {};

TEST_P(DamagedIconTest, GivesNoIcon) {
    const Bytes damaged = GetParam().apply(test::Copy(ProgramIconData()));
    EXPECT_FALSE(ReadIconImage(damaged).has_value());
    EXPECT_TRUE(ReadIcon(damaged).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, DamagedIconTest,
    ::testing::Values(IconDamage{"Empty", [](Bytes) { return Bytes{}; }},
                      IconDamage{"DirectoryOnly",
                                 [](Bytes icon) {
                                     icon.resize(kImage);
                                     return icon;
                                 }},
                      IconDamage{"PaletteCut",
                                 [](Bytes icon) {
                                     icon.resize(kImage + 40 + 500);
                                     return icon;
                                 }},
                      IconDamage{"MaskCut",
                                 [](Bytes icon) {
                                     icon.resize(icon.size() - 10);
                                     return icon;
                                 }},
                      IconDamage{"ColourRowsCutAndTheEntrySizedToMatch",
                                 [](Bytes icon) {
                                     icon.resize(kImage + 40 + 1024 + 500);
                                     test::Put32(icon, 14,
                                                 static_cast<std::uint32_t>(icon.size() - kImage));
                                     return icon;
                                 }},
                      IconDamage{"ACursorFile",
                                 [](Bytes) { return test::Copy(VerdictCursorData()); }},
                      IconDamage{"ReservedFieldSet",
                                 [](Bytes icon) {
                                     test::Put16(icon, 0, 1);
                                     return icon;
                                 }},
                      IconDamage{"MorePaletteColoursThanEightBitsHold",
                                 [](Bytes icon) {
                                     test::Put32(icon, kImage + 32, 300);
                                     return icon;
                                 }},
                      IconDamage{"TwoPlanes",
                                 [](Bytes icon) {
                                     test::Put16(icon, kImage + 12, 2);
                                     return icon;
                                 }},
                      IconDamage{"ImageOffsetPastTheEnd",
                                 [](Bytes icon) {
                                     test::Put32(icon, 18, static_cast<std::uint32_t>(icon.size()));
                                     return icon;
                                 }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lingxi
