/*
 * Checks the cursor reader against the program's three embedded cursors and against damaged copies
 * of one of them. The parameterised cases check the QCursor from ReadCursor and the IconFileImage
 * from ReadCursorPicture against each cursor's known hotspot. Two plain tests check the colours of
 * particular cursors. A table of edits, each breaking one field of the cursor file's directory,
 * entry or bitmap header, must make both readers return nothing.
 */
#include "CursorReader.h"

#include <QPixmap>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EmbeddedAssets.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

// One embedded cursor and the hotspot it must report. The data is fetched through a function only
// when a test runs.
struct StoredCursor {
    std::string name;
    std::function<std::span<const unsigned char>()> data;
    QPoint hotspot;
};

// Names the case in test output.
void PrintTo(const StoredCursor& value, std::ostream* out) {
    *out << value.name;
}

// Each hotspot lies inside the 32 x 32 picture that MakesACursorWithItsHotspot expects.
const StoredCursor kCursors[] = {
    {"Ask", AskCursorData, {8, 3}},
    {"Explanation", ExplanationCursorData, {9, 5}},
    {"Verdict", VerdictCursorData, {14, 14}},
};

// Reads the alpha of every pixel. It stops at the first drawn one. An image with no pixels counts
// as transparent.
bool AllTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) return false;
        }
    }
    return true;
}

// Cursor and pixmap objects are built here, so each case runs with a GUI application.
class StoredCursorTest : public test::WithGuiApplication,
                         public ::testing::WithParamInterface<StoredCursor> {};

// A bitmap shape shows the cursor came from the stored picture rather than a built-in shape. The
// transparency check rejects a pixmap of the right size that is blank.
TEST_P(StoredCursorTest, MakesACursorWithItsHotspot) {
    const std::optional<QCursor> cursor = ReadCursor(GetParam().data());
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor->hotSpot(), GetParam().hotspot);
    const QImage image = cursor->pixmap().toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_FALSE(AllTransparent(image));
}

// ReadCursorPicture gives the picture and the hotspot without making a cursor.
TEST_P(StoredCursorTest, HotspotIsOnThePicture) {
    const std::optional<IconFileImage> picture = ReadCursorPicture(GetParam().data());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->hotspot, GetParam().hotspot);
    // The tip of an arrow, or the centre square: the pointing pixel itself is drawn.
    EXPECT_GT(qAlpha(picture->image.pixel(picture->hotspot)), 64);
}

// The case names become test names, so each name must contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(TheProgramsCursors, StoredCursorTest, ::testing::ValuesIn(kCursors),
                         [](const auto& info) { return info.param.name; });

// This only reads a QImage, so it needs no GUI application.
TEST(CursorPictureTest, AskCursorIsMostlyItsPink) {
    const std::optional<IconFileImage> picture = ReadCursorPicture(AskCursorData());
    ASSERT_TRUE(picture.has_value());
    std::map<QRgb, int> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = picture->image.pixel(x, y);
            // The alpha is dropped before counting, so partly transparent pixels of the same
            // colour are counted together.
            if (qAlpha(pixel) != 0) ++colours[qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))];
        }
    }
    // The largest count wins. On a tie, the smaller QRgb key wins because the map is ordered.
    const auto dominant = std::max_element(colours.begin(), colours.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
    // If every pixel is transparent the map is empty, and this stops the test before dereferencing
    // end().
    ASSERT_NE(dominant, colours.end());
    EXPECT_EQ(dominant->first, qRgb(255, 64, 159));
}

TEST(CursorPictureTest, VerdictCursorHasAWhiteCentreSquareOnPink) {
    const std::optional<IconFileImage> picture = ReadCursorPicture(VerdictCursorData());
    ASSERT_TRUE(picture.has_value());
    // The point (14, 14) is also the Verdict cursor's hotspot.
    EXPECT_EQ(picture->image.pixel(14, 14), qRgba(255, 255, 255, 255));
    const QRgb body = picture->image.pixel(10, 18);
    EXPECT_EQ(qRgb(qRed(body), qGreen(body), qBlue(body)), qRgb(255, 64, 159));
    EXPECT_EQ(qAlpha(picture->image.pixel(0, 0)), 0);
}

// Takes a good copy of the Ask cursor and returns a copy broken in one way.
struct CursorDamage {
    std::string name;
    std::function<Bytes(Bytes)> apply;
};

// Names the case in test output.
void PrintTo(const CursorDamage& value, std::ostream* out) {
    *out << value.name;
}

// The image starts after the 6-byte directory and its one 16-byte entry.
constexpr std::size_t kImage = 22;

class DamagedCursorTest : public test::WithGuiApplication,
                          public ::testing::WithParamInterface<CursorDamage> {};

// Both readers must refuse the same damage. ReadCursor must not build a cursor from a picture that
// ReadCursorPicture rejects.
TEST_P(DamagedCursorTest, GivesNoCursor) {
    const Bytes damaged = GetParam().apply(test::Copy(AskCursorData()));
    EXPECT_FALSE(ReadCursorPicture(damaged).has_value());
    EXPECT_FALSE(ReadCursor(damaged).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, DamagedCursorTest,
    ::testing::Values(CursorDamage{"Empty", [](Bytes) { return Bytes{}; }},
                      CursorDamage{"DirectoryCut",
                                   [](Bytes cursor) {
                                       // Five bytes are one short of the 6-byte directory.
                                       cursor.resize(5);
                                       return cursor;
                                   }},
                      CursorDamage{"EntryCut",
                                   [](Bytes cursor) {
                                       // This keeps the directory and 8 of the entry's 16 bytes.
                                       cursor.resize(14);
                                       return cursor;
                                   }},
                      CursorDamage{"ImageCut",
                                   [](Bytes cursor) {
                                       // Dropping only the last byte means the image's stated size
                                       // runs one byte past the end.
                                       cursor.resize(cursor.size() - 1);
                                       return cursor;
                                   }},
                      CursorDamage{"AnIconFile",
                                   [](Bytes) { return test::Copy(ProgramIconData()); }},
                      CursorDamage{"TypeIsIcon",
                                   [](Bytes cursor) {
                                       // The type field at offset 2 becomes 1, marking an icon
                                       // file, so a cursor reader must refuse it.
                                       test::Put16(cursor, 2, 1);
                                       return cursor;
                                   }},
                      CursorDamage{"NoImages",
                                   [](Bytes cursor) {
                                       // The image count at offset 4 becomes zero.
                                       test::Put16(cursor, 4, 0);
                                       return cursor;
                                   }},
                      CursorDamage{"MoreImagesThanTheDirectoryHolds",
                                   [](Bytes cursor) {
                                       // A count of 3000 would need 6 + 16 * 3000 = 48006 bytes of
                                       // entries.
                                       test::Put16(cursor, 4, 3000);
                                       return cursor;
                                   }},
                      CursorDamage{"ImageOffsetPastTheEnd",
                                   [](Bytes cursor) {
                                       // The entry's image offset at byte 18 now points far past
                                       // the data.
                                       test::Put32(cursor, 18, 0xFFFFFFF0u);
                                       return cursor;
                                   }},
                      CursorDamage{"ImageSizeWrapsAround",
                                   [](Bytes cursor) {
                                       // The entry's byte count at offset 14 is now 0xFFFFFFFF, so
                                       // offset 22 plus the size passes the 32-bit range.
                                       test::Put32(cursor, 14, 0xFFFFFFFFu);
                                       return cursor;
                                   }},
                      CursorDamage{"HeaderSizeTooLarge",
                                   [](Bytes cursor) {
                                       // The bitmap header's own size field says 100000 bytes.
                                       test::Put32(cursor, kImage, 100000);
                                       return cursor;
                                   }},
                      CursorDamage{"NegativeWidth",
                                   [](Bytes cursor) {
                                       // Read as a signed 32-bit value, 0xFFFFFFE0 is a width of
                                       // -32.
                                       test::Put32(cursor, kImage + 4, 0xFFFFFFE0u);
                                       return cursor;
                                   }},
                      CursorDamage{"HugeHeight",
                                   [](Bytes cursor) {
                                       // The header's height counts colour rows and mask rows
                                       // together.
                                       test::Put32(cursor, kImage + 8, 0x7FFFFFFEu);
                                       return cursor;
                                   }},
                      CursorDamage{"OddHeight",
                                   [](Bytes cursor) {
                                       // The height holds the colour rows plus as many mask rows
                                       // (64 for a 32-pixel picture), so 63 cannot be split into
                                       // two equal halves.
                                       test::Put32(cursor, kImage + 8, 63);
                                       return cursor;
                                   }},
                      CursorDamage{"UnknownBitCount",
                                   [](Bytes cursor) {
                                       // A value of 7 is not a supported number of bits per pixel.
                                       test::Put16(cursor, kImage + 14, 7);
                                       return cursor;
                                   }},
                      CursorDamage{"Compressed",
                                   [](Bytes cursor) {
                                       // The compression field becomes 1 instead of 0.
                                       test::Put32(cursor, kImage + 16, 1);
                                       return cursor;
                                   }},
                      CursorDamage{"EntrySizeDisagreesWithTheImage",
                                   [](Bytes cursor) {
                                       // The entry's width byte says 48 while the bitmap header
                                       // still says 32.
                                       cursor[6] = 48;
                                       return cursor;
                                   }},
                      CursorDamage{"HotspotOutsideThePicture",
                                   [](Bytes cursor) {
                                       // The hotspot's x at offset 10 becomes 40, past the
                                       // 32-pixel width.
                                       test::Put16(cursor, 10, 40);
                                       return cursor;
                                   }},
                      CursorDamage{"BrokenEmbeddedPng",
                                   [](Bytes cursor) {
                                       // The PNG signature over the image start makes the reader
                                       // take the PNG path. The bytes after it are still bitmap
                                       // data, so the PNG decode must fail.
                                       const unsigned char signature[] = {0x89, 'P',  'N',  'G',
                                                                          0x0D, 0x0A, 0x1A, 0x0A};
                                       std::copy(std::begin(signature), std::end(signature),
                                                 cursor.begin() + kImage);
                                       return cursor;
                                   }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lingxi
