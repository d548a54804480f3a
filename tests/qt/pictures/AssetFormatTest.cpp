// Checks the committed picture files byte by byte against the formats the program relies on,
// without the generator's help, and that the program embeds exactly these files.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>

#include "EmbeddedAssets.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

// bytes.at throws std::out_of_range past the end, so a file that is too short fails the test
// instead of reading beyond it. For example, FF D8 gives 0xFFD8.
unsigned BigEndian16(const Bytes& bytes, std::size_t at) {
    return (unsigned(bytes.at(at)) << 8) | bytes.at(at + 1);
}
// Low byte first: 16 00 gives 0x0016 = 22.
unsigned LittleEndian16(const Bytes& bytes, std::size_t at) {
    return unsigned(bytes.at(at)) | (unsigned(bytes.at(at + 1)) << 8);
}
// Two 16-bit halves, low half first: A8 08 00 00 gives 0x000008A8 = 2216.
std::uint32_t LittleEndian32(const Bytes& bytes, std::size_t at) {
    return LittleEndian16(bytes, at) | (std::uint32_t(LittleEndian16(bytes, at + 2)) << 16);
}

// A JPEG marker segment before the scan: its code and its payload after the length field.
struct Segment {
    unsigned char code;
    Bytes payload;
};

// Walks the segments after the 2-byte start marker. Each segment is FF, a code, and a big-endian
// length that counts itself but not the marker, so the payload runs from at + 4 to at + 2 +
// length. With at = 2 and length 16, the payload is the 14 bytes from 6 to 19 and the next segment
// starts at 20. The walk stops after the scan header (0xDA), which is kept, or earlier at a byte
// that is not FF, a length under 2, or a segment running past the end. The list may then lack the
// scan, which the caller asserts.
std::vector<Segment> SegmentsBeforeTheScan(const Bytes& jpeg) {
    std::vector<Segment> segments;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const unsigned char code = jpeg[at + 1];
        const unsigned length = BigEndian16(jpeg, at + 2);
        if (length < 2 || at + 2 + length > jpeg.size()) break;
        segments.push_back(
            {code, Bytes(jpeg.begin() + long(at + 4), jpeg.begin() + long(at + 2 + length))});
        if (code == 0xDA) break;
        at += 2 + length;
    }
    return segments;
}

// Returns the first segment with the code, or nullptr when none has it.
const Segment* Find(const std::vector<Segment>& segments, unsigned char code) {
    for (const Segment& segment : segments) {
        if (segment.code == code) return &segment;
    }
    return nullptr;
}

TEST(AssetFormatTest, BackgroundIsABaselineJfifOf263By275) {
    const Bytes jpeg = test::ReadCommittedAsset("background.jpg");
    ASSERT_GE(jpeg.size(), 4u);
    // The size must fall between 8 and 16 KB, and the file must begin with the start-of-image
    // marker FFD8 and end with the end-of-image marker FFD9.
    EXPECT_LE(jpeg.size(), 16u * 1024);
    EXPECT_GE(jpeg.size(), 8u * 1024) << "about 10 KB";
    EXPECT_EQ(BigEndian16(jpeg, 0), 0xFFD8u);
    EXPECT_EQ(BigEndian16(jpeg, jpeg.size() - 2), 0xFFD9u);

    const std::vector<Segment> segments = SegmentsBeforeTheScan(jpeg);
    ASSERT_FALSE(segments.empty());
    ASSERT_EQ(segments.back().code, 0xDA) << "the segments lead up to the scan";

    // The JFIF APP0 segment must come first. Its payload is the five bytes "JFIF\0", version 1.1,
    // density unit 1, then 72 by 72.
    const Segment& jfif = segments.front();
    ASSERT_EQ(jfif.code, 0xE0);
    ASSERT_GE(jfif.payload.size(), 12u);
    EXPECT_EQ(std::string(jfif.payload.begin(), jfif.payload.begin() + 5),
              std::string("JFIF\0", 5));
    EXPECT_EQ(jfif.payload[5], 1) << "major version";
    EXPECT_EQ(jfif.payload[6], 1) << "minor version";
    EXPECT_EQ(jfif.payload[7], 1) << "density in dots per inch";
    EXPECT_EQ(BigEndian16(jfif.payload, 8), 72u);
    EXPECT_EQ(BigEndian16(jfif.payload, 10), 72u);

    for (const Segment& segment : segments) {
        // C1 to CF are the non-baseline frame markers, except C4 (Huffman tables), C8 (reserved)
        // and CC (arithmetic conditioning), which are not frames.
        const bool otherFrame = segment.code >= 0xC1 && segment.code <= 0xCF &&
                                segment.code != 0xC4 && segment.code != 0xC8 &&
                                segment.code != 0xCC;
        EXPECT_FALSE(otherFrame) << "frame marker " << int(segment.code) << " is not baseline";
    }
    const Segment* frame = Find(segments, 0xC0);
    ASSERT_NE(frame, nullptr);
    // The SOF0 payload is precision, 2-byte height, 2-byte width and a component count, then 3
    // bytes per component (id, sampling, table), so 6 + 3 * 3 = 15 bytes.
    ASSERT_EQ(frame->payload.size(), 6u + 3 * 3);
    EXPECT_EQ(frame->payload[0], 8) << "bits per sample";
    EXPECT_EQ(BigEndian16(frame->payload, 1), 275u) << "height";
    EXPECT_EQ(BigEndian16(frame->payload, 3), 263u) << "width";
    EXPECT_EQ(frame->payload[5], 3) << "components";
    // Each component's sampling byte is its second, at offsets 7, 10 and 13. 0x22 then 0x11 twice
    // means the first component is sampled at twice the others both ways.
    EXPECT_EQ(frame->payload[6 + 1], 0x22) << "first component sampled 2 x 2";
    EXPECT_EQ(frame->payload[9 + 1], 0x11);
    EXPECT_EQ(frame->payload[12 + 1], 0x11);
}

// The directory and the bitmap header of an icon or cursor file with one 32 x 32 image.
struct IconFileLayout {
    // File name under the committed assets.
    std::string file;
    // 1 for an icon file, 2 for a cursor file.
    unsigned type;
    unsigned fieldA;  // planes of an icon, hotspot x of a cursor
    unsigned fieldB;  // bit count of an icon, hotspot y of a cursor
    unsigned bitCount;
    // Size of the bitmap data after the 6-byte file header and the single 16-byte directory entry.
    std::uint32_t imageBytes;
};

// Names the case in test output.
void PrintTo(const IconFileLayout& value, std::ostream* out) {
    *out << value.file;
}

class IconFileFormatTest : public ::testing::TestWithParam<IconFileLayout> {};

TEST_P(IconFileFormatTest, HasOneImageLaidOutAsWanted) {
    const IconFileLayout& wanted = GetParam();
    const Bytes file = test::ReadCommittedAsset(wanted.file);
    // 22 = 6-byte header + one 16-byte entry, so the image starts at 22 and fills the rest of the
    // file.
    ASSERT_EQ(file.size(), 22u + wanted.imageBytes);
    EXPECT_EQ(LittleEndian16(file, 0), 0u);
    EXPECT_EQ(LittleEndian16(file, 2), wanted.type);
    EXPECT_EQ(LittleEndian16(file, 4), 1u) << "one image";
    EXPECT_EQ(file[6], 32) << "width";
    EXPECT_EQ(file[7], 32) << "height";
    EXPECT_EQ(file[8], 0) << "colour count: 0 for 256 or more";
    EXPECT_EQ(file[9], 0);
    // Directory entry fields at 10 and 12, whose meaning depends on the type, then the image size
    // at 14 and its offset at 18.
    EXPECT_EQ(LittleEndian16(file, 10), wanted.fieldA);
    EXPECT_EQ(LittleEndian16(file, 12), wanted.fieldB);
    EXPECT_EQ(LittleEndian32(file, 14), wanted.imageBytes);
    EXPECT_EQ(LittleEndian32(file, 18), 22u);

    EXPECT_EQ(LittleEndian32(file, 22), 40u) << "bitmap header size";
    EXPECT_EQ(LittleEndian32(file, 26), 32u);
    // The bitmap height is twice 32 because the colour rows and the mask rows are stacked.
    EXPECT_EQ(LittleEndian32(file, 30), 64u) << "colour and mask rows";
    EXPECT_EQ(LittleEndian16(file, 34), 1u) << "planes";
    EXPECT_EQ(LittleEndian16(file, 36), wanted.bitCount);
    EXPECT_EQ(LittleEndian32(file, 38), 0u) << "uncompressed";
}

// The icon's image is 40 + 256 * 4 + 32 * 32 + 32 * 4 = 2216 bytes. A 32-bit cursor has no
// palette: 40 + 32 * 32 * 4 + 128 = 4264.
INSTANTIATE_TEST_SUITE_P(
    TheCommittedFiles, IconFileFormatTest,
    ::testing::Values(
        // Header, 256 palette entries, 32 rows of 32 indexes, 32 mask rows of 4 bytes.
        IconFileLayout{"lingxi.ico", 1, 1, 8, 8, 40 + 1024 + 1024 + 128},
        IconFileLayout{"ask.cur", 2, 8, 3, 32, 40 + 4096 + 128},
        IconFileLayout{"explanation.cur", 2, 9, 5, 32, 40 + 4096 + 128},
        IconFileLayout{"verdict.cur", 2, 14, 14, 32, 40 + 4096 + 128}),
    [](const auto& info) {
        std::string name = info.param.file;
        // Test names must be identifiers, so the dot becomes an underscore: "lingxi.ico" gives
        // "lingxi_ico".
        name[name.find('.')] = '_';
        return name;
    });

// The larger cursors: the same layout as the 32 x 32 ones at 48 and 64 pixels, their hotspot the
// 32 x 32 one scaled (halves rounded up), on the picture's white point.
struct LargerCursor {
    // File name under the committed assets; the side is 48 or 64.
    std::string file;
    int side;
    unsigned hotspotX;
    unsigned hotspotY;
};

void PrintTo(const LargerCursor& value, std::ostream* out) {
    *out << value.file;
}

class LargerCursorFormatTest : public ::testing::TestWithParam<LargerCursor> {};

TEST_P(LargerCursorFormatTest, HasOneFullColourImageOfItsSide) {
    const LargerCursor& wanted = GetParam();
    const Bytes file = test::ReadCommittedAsset(wanted.file);
    const auto side = static_cast<std::uint32_t>(wanted.side);
    // Each mask row holds one bit per pixel, rounded up to whole 32-bit words. For 48, (48 + 31) /
    // 32 = 2 words, so 8 bytes, and the image is 40 + 9216 + 384 = 9640 bytes.
    const std::uint32_t maskRow = (side + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + side * side * 4 + maskRow * side;
    ASSERT_EQ(file.size(), 22u + imageBytes);
    EXPECT_EQ(LittleEndian16(file, 0), 0u);
    EXPECT_EQ(LittleEndian16(file, 2), 2u) << "a cursor file";
    EXPECT_EQ(LittleEndian16(file, 4), 1u) << "one image";
    // A directory entry stores width and height in one byte each, so these checks only work for
    // sides below 256.
    EXPECT_EQ(file[6], side) << "width";
    EXPECT_EQ(file[7], side) << "height";
    EXPECT_EQ(LittleEndian16(file, 10), wanted.hotspotX);
    EXPECT_EQ(LittleEndian16(file, 12), wanted.hotspotY);
    EXPECT_EQ(LittleEndian32(file, 14), imageBytes);
    EXPECT_EQ(LittleEndian32(file, 18), 22u);
    EXPECT_EQ(LittleEndian32(file, 22), 40u) << "bitmap header size";
    EXPECT_EQ(LittleEndian32(file, 26), side);
    EXPECT_EQ(LittleEndian32(file, 30), 2 * side) << "colour and mask rows";
    EXPECT_EQ(LittleEndian16(file, 34), 1u) << "planes";
    EXPECT_EQ(LittleEndian16(file, 36), 32u) << "bits per pixel";
    EXPECT_EQ(LittleEndian32(file, 38), 0u) << "uncompressed";
    // Rows bottom up, pixels as blue, green, red, alpha.
    const std::size_t hotspotPixel =
        22 + 40 + (side - 1 - wanted.hotspotY) * side * 4 + wanted.hotspotX * 4;
    // As at 32 x 32, the hotspot is the opaque white tip of an arrow's outline or the white dot.
    EXPECT_EQ(Bytes(file.begin() + long(hotspotPixel), file.begin() + long(hotspotPixel + 4)),
              Bytes(4, 0xFF))
        << "the hotspot is not on the white tip or dot";
}

// Hotspots are the 32 x 32 ones scaled. The ask cursor's (8, 3) becomes (12, 4.5 rounded up to 5)
// at 48 and (16, 6) at 64. The explanation cursor's (9, 5) becomes (14, 8) and (18, 10), and the
// verdict cursor's (14, 14) becomes (21, 21) and (28, 28).
INSTANTIATE_TEST_SUITE_P(TheCommittedFiles, LargerCursorFormatTest,
                         ::testing::Values(LargerCursor{"ask-48.cur", 48, 12, 5},
                                           LargerCursor{"ask-64.cur", 64, 16, 6},
                                           LargerCursor{"explanation-48.cur", 48, 14, 8},
                                           LargerCursor{"explanation-64.cur", 64, 18, 10},
                                           LargerCursor{"verdict-48.cur", 48, 21, 21},
                                           LargerCursor{"verdict-64.cur", 64, 28, 28}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& c : name) {
                                 // Both dots and dashes become underscores: "ask-48.cur" gives
                                 // "ask_48_cur".
                                 if (c == '.' || c == '-') c = '_';
                             }
                             return name;
                         });

// The share of a picture that its pixels cover, weighed by their opacity.
double CoveredShare(const QImage& picture) {
    // Converted to non-premultiplied ARGB32 so that qAlpha reads plain opacity. A picture with
    // half its pixels opaque and the rest clear gives 0.5.
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) sum += qAlpha(straight.pixel(x, y));
    }
    return sum / 255 / (straight.width() * straight.height());
}

// The share of the 32 x 32, 256-colour icon that its mask leaves opaque: header, palette,
// 32 rows of indexes, then 32 mask rows of 4 bytes in which a set bit is transparent.
double DescribedIconCoveredShare() {
    const Bytes icon = test::ReadCommittedAsset("lingxi.ico");
    // The mask starts after the 22-byte file header, the 40-byte bitmap header, the 1024-byte
    // palette and the 1024 index bytes, at 2110.
    const std::size_t mask = 22 + 40 + 1024 + 1024;
    int opaque = 0;
    // 128 bytes of 8 bits are the 1024 pixels of 32 x 32. Bits are only counted, so their order
    // within a byte does not matter.
    for (std::size_t byte = 0; byte < 128; ++byte) {
        for (int bit = 0; bit < 8; ++bit) opaque += (icon.at(mask + byte) >> bit & 1) == 0;
    }
    return opaque / 1024.0;
}

// The program's icon set: the leaf at every side that Windows and the desktops ask for, each at
// 32 bits per pixel, the largest as a PNG file.
TEST(AssetFormatTest, IconSetHoldsTheLeafAtEverySide) {
    const Bytes file = test::ReadCommittedAsset("lingxi-full.ico");
    // Nine sides. The directory must hold exactly one entry per side, in this order.
    const std::vector<unsigned> sides{16, 20, 24, 32, 40, 48, 64, 128, 256};
    ASSERT_GE(file.size(), 6 + 16 * sides.size());
    EXPECT_EQ(LittleEndian16(file, 0), 0u);
    EXPECT_EQ(LittleEndian16(file, 2), 1u) << "an icon file";
    ASSERT_EQ(LittleEndian16(file, 4), sides.size());

    // Every image shows the leaf of the 32 x 32 icon: it covers about the same share of its square.
    const double describedIconShare = DescribedIconCoveredShare();
    // The first image must start right after the directory, at 6 + 16 * 9 = 150, and each later
    // one where the previous ended.
    std::uint32_t expectedAt = 6 + 16 * static_cast<std::uint32_t>(sides.size());
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const unsigned side = sides[index];
        SCOPED_TRACE(side);
        const std::size_t entry = 6 + 16 * index;
        // The side is stored as one byte, so 256 & 0xFF gives 0.
        EXPECT_EQ(file[entry], side & 0xFF) << "width, 0 for 256";
        EXPECT_EQ(file[entry + 1], side & 0xFF) << "height, 0 for 256";
        EXPECT_EQ(file[entry + 2], 0) << "colour count: 0 for 256 or more";
        EXPECT_EQ(file[entry + 3], 0);
        EXPECT_EQ(LittleEndian16(file, entry + 4), 1u) << "planes";
        EXPECT_EQ(LittleEndian16(file, entry + 6), 32u) << "bits per pixel";
        const std::uint32_t size = LittleEndian32(file, entry + 8);
        const std::uint32_t at = LittleEndian32(file, entry + 12);
        EXPECT_EQ(at, expectedAt) << "the images follow one another";
        ASSERT_LE(std::size_t(at) + size, file.size());
        expectedAt = at + size;
        const Bytes image(file.begin() + at, file.begin() + at + size);
        if (side == 256) {
            // The PNG signature, then the header chunk: 256 x 256, 8 bits a sample, RGBA.
            const Bytes signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
            // 8 signature bytes, then the 4-byte chunk length and 4-byte type, then the 13 bytes
            // of header data. Width and height are 32-bit big-endian values at 16 and 20.
            ASSERT_GE(image.size(), 8u + 8 + 13);
            EXPECT_EQ(Bytes(image.begin(), image.begin() + 8), signature);
            EXPECT_EQ(std::string(image.begin() + 12, image.begin() + 16), "IHDR");
            EXPECT_EQ(BigEndian16(image, 16) << 16 | BigEndian16(image, 18), 256u) << "width";
            EXPECT_EQ(BigEndian16(image, 20) << 16 | BigEndian16(image, 22), 256u) << "height";
            EXPECT_EQ(image[24], 8) << "bit depth";
            EXPECT_EQ(image[25], 6) << "colour type: red, green, blue and alpha";
            const QImage decoded =
                QImage::fromData(image.data(), static_cast<int>(image.size()), "PNG");
            ASSERT_EQ(decoded.size(), QSize(256, 256));
            // The decoded PNG must cover the same share as the 32 x 32 icon's mask, within 0.03.
            EXPECT_NEAR(CoveredShare(decoded), describedIconShare, 0.03) << "the same leaf";
            continue;
        }
        const std::uint32_t maskRow = (side + 31) / 32 * 4;
        // A 32-bit bitmap has no palette. For 20, the mask row is 4 bytes and the size is 40 +
        // 1600 + 80 = 1720.
        EXPECT_EQ(size, 40 + side * side * 4 + maskRow * side);
        EXPECT_EQ(LittleEndian32(image, 0), 40u) << "bitmap header size";
        EXPECT_EQ(LittleEndian32(image, 4), side);
        EXPECT_EQ(LittleEndian32(image, 8), 2 * side) << "colour and mask rows";
        EXPECT_EQ(LittleEndian16(image, 12), 1u) << "planes";
        EXPECT_EQ(LittleEndian16(image, 14), 32u) << "bits per pixel";
        EXPECT_EQ(LittleEndian32(image, 16), 0u) << "uncompressed";
        // Guards the alpha loop, which reads only the colour rows that follow the 40-byte header.
        ASSERT_GE(image.size(), 40 + side * side * 4);
        double alphaSum = 0;
        // Alpha is the fourth byte of each blue, green, red, alpha pixel.
        for (std::size_t pixel = 0; pixel < side * side; ++pixel)
            alphaSum += image[40 + 4 * pixel + 3];
        EXPECT_NEAR(alphaSum / 255 / (side * side), describedIconShare, 0.03) << "the same leaf";
    }
    // The last image must end exactly at the end of the file.
    EXPECT_EQ(expectedAt, file.size()) << "nothing after the last image";
}

TEST(AssetFormatTest, ProgramIconImageIs2216Bytes) {
    const Bytes icon = test::ReadCommittedAsset("lingxi.ico");
    ASSERT_GE(icon.size(), 22u);
    // The directory's size field must match the 2216 bytes of the 256-colour layout.
    EXPECT_EQ(LittleEndian32(icon, 14), 2216u);
}

TEST(AssetFormatTest, ProgramEmbedsTheCommittedFiles) {
    const struct {
        const char* file;
        std::span<const unsigned char> embedded;
    } pictures[] = {
        {"background.jpg", BackgroundPictureData()},
        {"lingxi.ico", ProgramIconData()},
        {"ask.cur", AskCursorData()},
        {"explanation.cur", ExplanationCursorData()},
        {"verdict.cur", VerdictCursorData()},
    };
    for (const auto& picture : pictures) {
        const Bytes committed = test::ReadCommittedAsset(picture.file);
        // An empty read is reported on its own, so a missing file cannot pass against an empty
        // embedded copy.
        EXPECT_FALSE(committed.empty()) << picture.file;
        EXPECT_EQ(test::Copy(picture.embedded), committed) << picture.file;
    }
}

}  // namespace
}  // namespace lingxi
