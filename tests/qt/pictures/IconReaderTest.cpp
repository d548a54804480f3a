#include "IconReader.h"

#include <QPixmap>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EmbeddedAssets.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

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

TEST_F(ProgramIconTest, SmallSizeIsTheLargeOneScaledSmoothly) {
    const std::optional<QImage> large = ReadIconImage(ProgramIconData());
    ASSERT_TRUE(large.has_value());
    // Both go through a pixmap, which keeps its pixels premultiplied.
    const QImage wanted =
        QPixmap::fromImage(large->scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            .toImage();
    const QImage small = ReadIcon(ProgramIconData()).pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(small, wanted);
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

struct IconDamage {
    std::string name;
    std::function<Bytes(Bytes)> apply;
};

// Names the case in test output.
void PrintTo(const IconDamage& value, std::ostream* out) {
    *out << value.name;
}

constexpr std::size_t kImage = 22;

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
