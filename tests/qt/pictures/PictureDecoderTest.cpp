/*
 * Tests DecodeJpeg on the embedded background JPEG. The tests check its size, its pixel format and
 * the colours at known spots. A table of damaged or foreign inputs, each cut or altered at a JPEG
 * marker found by MarkerAt, must all yield no picture. A final test checks that a failed decode
 * leaves the decoder able to decode the good file again.
 */
#include "PictureDecoder.h"

#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EmbeddedAssets.h"
#include "PictureTestSupport.h"

namespace lingxi {
namespace {

using Bytes = std::vector<unsigned char>;

// JPEG loses a little; the colours the background was drawn with come back within this.
constexpr int kTolerance = 10;

// Compares each colour channel separately and ignores alpha.
bool IsNear(QRgb pixel, QRgb wanted) {
    return std::abs(qRed(pixel) - qRed(wanted)) <= kTolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= kTolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= kTolerance;
}

// The size is 263 x 275, three bytes per pixel, with no alpha channel.
TEST(PictureDecoderTest, BackgroundDecodesToItsSizeInEightBitRgb) {
    const std::optional<QImage> picture = DecodeJpeg(BackgroundPictureData());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size(), QSize(263, 275));
    EXPECT_EQ(picture->format(), QImage::Format_RGB888);
}

TEST(PictureDecoderTest, BackgroundShowsTheColoursItWasDrawnWith) {
    const std::optional<QImage> picture = DecodeJpeg(BackgroundPictureData());
    ASSERT_TRUE(picture.has_value());
    struct Spot {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    // Each spot pairs a point with the colour drawn there, so a failure message names the place.
    const Spot spots[] = {
        {"plain grey ground at the upper left", {20, 20}, qRgb(208, 208, 210)},
        {"plain grey ground at the lower left", {10, 265}, qRgb(208, 208, 210)},
        {"the girl's skin between her eyes", {186, 160}, qRgb(255, 230, 210)},
        {"the girl's hair at her left side", {122, 160}, qRgb(232, 190, 132)},
    };
    for (const Spot& spot : spots) {
        const QRgb pixel = picture->pixel(spot.at);
        EXPECT_TRUE(IsNear(pixel, spot.colour))
            << spot.what << ": " << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel);
    }
}

// This uses ASSERT so the first grey pixel out of tolerance ends the test instead of reporting up
// to 6400 failures.
TEST(PictureDecoderTest, UpperLeftOfTheBackgroundIsPlainGrey) {
    const std::optional<QImage> picture = DecodeJpeg(BackgroundPictureData());
    ASSERT_TRUE(picture.has_value());
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            ASSERT_TRUE(IsNear(picture->pixel(x, y), qRgb(208, 208, 210))) << x << "," << y;
        }
    }
}

// Offsets of the first marker `code` (the byte after 0xFF) in a JPEG file.
std::size_t MarkerAt(const Bytes& jpeg, unsigned char code) {
    // Scans byte by byte and returns the first 0xFF followed by the code.
    for (std::size_t at = 0; at + 1 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == code) return at;
    }
    // When the marker is missing, the test is marked failed and 0 is returned. Callers then edit
    // or cut at the start of the file.
    ADD_FAILURE() << "no marker " << int(code);
    return 0;
}

// A fixed seed gives the same bytes on every run, so a failure can be reproduced.
Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<unsigned char>(random() & 0xFF);
    return bytes;
}

// Builds a grey picture of the background's size and saves it as PNG. Its refusal shows the
// decoder rejects a format that Qt can read, not just broken content.
Bytes PngOfTheBackground() {
    QImage picture(263, 275, QImage::Format_RGB888);
    picture.fill(QColor(208, 208, 210));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {png.begin(), png.end()};
}

struct Damage {
    std::string name;
    std::function<Bytes(Bytes)> apply;
};

// Names the case in test output.
void PrintTo(const Damage& value, std::ostream* out) {
    *out << value.name;
}

// The min keeps the cut from growing the data when the length is past the end.
Bytes Truncated(Bytes jpeg, std::size_t length) {
    jpeg.resize(std::min(length, jpeg.size()));
    return jpeg;
}

// Decoding yields only a QImage, so no GUI application fixture is used.
class DamagedPictureTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPictureTest, GivesNoPicture) {
    const Bytes damaged = GetParam().apply(test::Copy(BackgroundPictureData()));
    EXPECT_FALSE(DecodeJpeg(damaged).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, DamagedPictureTest,
    ::testing::Values(
        Damage{"Empty", [](Bytes) { return Bytes{}; }},
        Damage{"OnlyTheStartMarker", [](Bytes jpeg) { return Truncated(std::move(jpeg), 2); }},
        Damage{"CutInTheJfifHeader", [](Bytes jpeg) { return Truncated(std::move(jpeg), 11); }},
        Damage{"CutInTheTables", [](Bytes jpeg) { return Truncated(std::move(jpeg), 120); }},
        Damage{"CutBeforeTheScan",
               [](Bytes jpeg) {
                   // The cut lands on the scan marker's first byte, so every table survives but no
                   // scan does.
                   const std::size_t scan = MarkerAt(jpeg, 0xDA);
                   return Truncated(std::move(jpeg), scan);
               }},
        Damage{"CutHalfway",
               [](Bytes jpeg) {
                   const std::size_t half = jpeg.size() / 2;
                   return Truncated(std::move(jpeg), half);
               }},
        Damage{"EndMarkerMissing",
               [](Bytes jpeg) {
                   // Only the last two bytes are dropped, which removes the file's end marker and
                   // leaves the scan data whole.
                   const std::size_t end = jpeg.size() - 2;
                   return Truncated(std::move(jpeg), end);
               }},
        Damage{"StartMarkerBroken",
               [](Bytes jpeg) {
                   // Breaks the start marker 0xFF 0xD8 into 0xFF 0x00.
                   jpeg[1] = 0x00;
                   return jpeg;
               }},
        Damage{"FrameMarkerBroken",
               [](Bytes jpeg) {
                   // The frame marker 0xC0 becomes 0x01.
                   jpeg[MarkerAt(jpeg, 0xC0) + 1] = 0x01;
                   return jpeg;
               }},
        Damage{"FrameLengthTooLong",
               [](Bytes jpeg) {
                   const std::size_t frame = MarkerAt(jpeg, 0xC0);
                   // A length of 0xFFFF for the frame segment runs far past the file.
                   jpeg[frame + 2] = 0xFF;
                   jpeg[frame + 3] = 0xFF;
                   return jpeg;
               }},
        Damage{"FrameWithoutComponents",
               [](Bytes jpeg) {
                   // The byte at +9 is the component count: marker (2), length (2), precision (1),
                   // height (2), width (2).
                   jpeg[MarkerAt(jpeg, 0xC0) + 9] = 0;
                   return jpeg;
               }},
        Damage{"HuffmanTableMarkerBroken",
               [](Bytes jpeg) {
                   // The Huffman table marker 0xC4 becomes 0x00.
                   jpeg[MarkerAt(jpeg, 0xC4) + 1] = 0x00;
                   return jpeg;
               }},
        Damage{"ScanDataScrambled",
               [](Bytes jpeg) {
                   // Noise overwrites the data from 20 bytes past the scan marker up to, but not
                   // including, the end marker.
                   const std::size_t scan = MarkerAt(jpeg, 0xDA) + 20;
                   const Bytes noise = RandomBytes(jpeg.size() - scan - 2, 7);
                   std::copy(noise.begin(), noise.end(), jpeg.begin() + long(scan));
                   return jpeg;
               }},
        Damage{"RandomBytes", [](Bytes) { return RandomBytes(4096, 1); }},
        Damage{"RandomBytesAfterAStartMarker",
               [](Bytes) {
                   // The start marker is put in front of random data, so only what follows it can
                   // be rejected.
                   Bytes bytes = RandomBytes(4096, 2);
                   bytes[0] = 0xFF;
                   bytes[1] = 0xD8;
                   return bytes;
               }},
        Damage{"APngPicture", [](Bytes) { return PngOfTheBackground(); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A failed decode of the first 500 bytes comes first, to show the next good decode still gives the
// full picture.
TEST(PictureDecoderTest, DecodesAgainAfterDamagedData) {
    EXPECT_FALSE(DecodeJpeg(Truncated(test::Copy(BackgroundPictureData()), 500)).has_value());
    const std::optional<QImage> picture = DecodeJpeg(BackgroundPictureData());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size(), QSize(263, 275));
}

}  // namespace
}  // namespace lingxi
