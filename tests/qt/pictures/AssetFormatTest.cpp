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

#include "EmbeddedAssets.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

unsigned BigEndian16(const Bytes& bytes, std::size_t at) {
    return (unsigned(bytes.at(at)) << 8) | bytes.at(at + 1);
}
unsigned LittleEndian16(const Bytes& bytes, std::size_t at) {
    return unsigned(bytes.at(at)) | (unsigned(bytes.at(at + 1)) << 8);
}
std::uint32_t LittleEndian32(const Bytes& bytes, std::size_t at) {
    return LittleEndian16(bytes, at) | (std::uint32_t(LittleEndian16(bytes, at + 2)) << 16);
}

// A JPEG marker segment before the scan: its code and its payload after the length field.
struct Segment {
    unsigned char code;
    Bytes payload;
};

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

const Segment* Find(const std::vector<Segment>& segments, unsigned char code) {
    for (const Segment& segment : segments) {
        if (segment.code == code) return &segment;
    }
    return nullptr;
}

TEST(AssetFormatTest, BackgroundIsABaselineJfifOf263By275) {
    const Bytes jpeg = test::ReadCommittedAsset("background.jpg");
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_LE(jpeg.size(), 16u * 1024);
    EXPECT_GE(jpeg.size(), 8u * 1024) << "about 10 KB";
    EXPECT_EQ(BigEndian16(jpeg, 0), 0xFFD8u);
    EXPECT_EQ(BigEndian16(jpeg, jpeg.size() - 2), 0xFFD9u);

    const std::vector<Segment> segments = SegmentsBeforeTheScan(jpeg);
    ASSERT_FALSE(segments.empty());
    ASSERT_EQ(segments.back().code, 0xDA) << "the segments lead up to the scan";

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
        const bool otherFrame = segment.code >= 0xC1 && segment.code <= 0xCF &&
                                segment.code != 0xC4 && segment.code != 0xC8 &&
                                segment.code != 0xCC;
        EXPECT_FALSE(otherFrame) << "frame marker " << int(segment.code) << " is not baseline";
    }
    const Segment* frame = Find(segments, 0xC0);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->payload.size(), 6u + 3 * 3);
    EXPECT_EQ(frame->payload[0], 8) << "bits per sample";
    EXPECT_EQ(BigEndian16(frame->payload, 1), 275u) << "height";
    EXPECT_EQ(BigEndian16(frame->payload, 3), 263u) << "width";
    EXPECT_EQ(frame->payload[5], 3) << "components";
    EXPECT_EQ(frame->payload[6 + 1], 0x22) << "first component sampled 2 x 2";
    EXPECT_EQ(frame->payload[9 + 1], 0x11);
    EXPECT_EQ(frame->payload[12 + 1], 0x11);
}

// The directory and the bitmap header of an icon or cursor file with one 32 x 32 image.
struct IconFileLayout {
    std::string file;
    unsigned type;
    unsigned fieldA;  // planes of an icon, hotspot x of a cursor
    unsigned fieldB;  // bit count of an icon, hotspot y of a cursor
    unsigned bitCount;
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
    ASSERT_EQ(file.size(), 22u + wanted.imageBytes);
    EXPECT_EQ(LittleEndian16(file, 0), 0u);
    EXPECT_EQ(LittleEndian16(file, 2), wanted.type);
    EXPECT_EQ(LittleEndian16(file, 4), 1u) << "one image";
    EXPECT_EQ(file[6], 32) << "width";
    EXPECT_EQ(file[7], 32) << "height";
    EXPECT_EQ(file[8], 0) << "colour count: 0 for 256 or more";
    EXPECT_EQ(file[9], 0);
    EXPECT_EQ(LittleEndian16(file, 10), wanted.fieldA);
    EXPECT_EQ(LittleEndian16(file, 12), wanted.fieldB);
    EXPECT_EQ(LittleEndian32(file, 14), wanted.imageBytes);
    EXPECT_EQ(LittleEndian32(file, 18), 22u);

    EXPECT_EQ(LittleEndian32(file, 22), 40u) << "bitmap header size";
    EXPECT_EQ(LittleEndian32(file, 26), 32u);
    EXPECT_EQ(LittleEndian32(file, 30), 64u) << "colour and mask rows";
    EXPECT_EQ(LittleEndian16(file, 34), 1u) << "planes";
    EXPECT_EQ(LittleEndian16(file, 36), wanted.bitCount);
    EXPECT_EQ(LittleEndian32(file, 38), 0u) << "uncompressed";
}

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
        name[name.find('.')] = '_';
        return name;
    });

TEST(AssetFormatTest, ProgramIconImageIs2216Bytes) {
    const Bytes icon = test::ReadCommittedAsset("lingxi.ico");
    ASSERT_GE(icon.size(), 22u);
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
        EXPECT_FALSE(committed.empty()) << picture.file;
        EXPECT_EQ(test::Copy(picture.embedded), committed) << picture.file;
    }
}

}  // namespace
}  // namespace lingxi
