// The pointer over the controls that carry a cursor picture of their own, and over a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "CursorFile.h"
#include "DamagedProgram.h"
#include "Pointing.h"
#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

// The same picture with the same hotspot. Wine premultiplies the alpha into the colours itself,
// rounding a channel at times the other way.
bool LooksAlike(const PointerImage& seen, const PointerImage& expected) {
    if (seen.width != expected.width || seen.height != expected.height ||
        seen.hotspotX != expected.hotspotX || seen.hotspotY != expected.hotspotY ||
        seen.pixels.size() != expected.pixels.size())
        return false;
    for (std::size_t i = 0; i < seen.pixels.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((seen.pixels[i] >> shift) & 0xFF);
            const int b = static_cast<int>((expected.pixels[i] >> shift) & 0xFF);
            if (a - b > 1 || b - a > 1) return false;
        }
    return true;
}

// Over the button and the labels the pointer is their cursor picture with its hotspot; over a
// box's text band it is the text pointer, which is none of them.
TEST(Pointer, OverTheButtonAndTheLabelsIsTheirCursorPicture) {
    WineLingxi lingxi;
    std::vector<PointerImage> pictures;
    for (const PointedControl& control : PointedControls) {
        SCOPED_TRACE(control.name);
        const std::optional<PointerImage> expected =
            ReadCursorFile(std::filesystem::path(LINGXI_ASSET_DIR) / control.cursorFile);
        ASSERT_TRUE(expected.has_value()) << "the committed cursor file does not decode";
        pictures.push_back(*expected);
        std::optional<PointerImage> seen;
        EXPECT_TRUE(PointAt(
            lingxi, control.place,
            [&](const PointerImage& now) { return LooksAlike(now, *expected); }, seen))
            << "expected " << Describe(expected) << ", seen " << Describe(seen);
    }
    std::optional<PointerImage> seen;
    EXPECT_TRUE(PointAt(
        lingxi, FirstBoxTextBand,
        [&](const PointerImage& now) {
            return std::none_of(pictures.begin(), pictures.end(), [&](const PointerImage& picture) {
                return LooksAlike(now, picture);
            });
        },
        seen))
        << "over a box's text band: " << Describe(seen);
}

// Over the strips above and below a box's text band, which are the box's frame, the pointer is
// the arrow, as over the window's own background.
TEST(Pointer, OverABoxsStripsIsTheArrow) {
    WineLingxi lingxi;
    // Until the window's own pointer reaches the X server, Wine shows an empty 1 x 1 one there.
    std::optional<PointerImage> arrow;
    ASSERT_TRUE(PointAt(
        lingxi, {0, 90, 8, 8},
        [](const PointerImage& now) { return now.width > 1 && now.height > 1; }, arrow));
    constexpr Rect TextBand{FirstBox.x + 10, 36, FirstBox.width - 20, 8};
    for (const int row : {8, 72}) {
        SCOPED_TRACE(row);
        std::optional<PointerImage> seen;
        // Over the text band first, so that the arrow afterwards is the strip's.
        ASSERT_TRUE(PointAt(
            lingxi, TextBand, [&](const PointerImage& now) { return !LooksAlike(now, *arrow); },
            seen));
        EXPECT_TRUE(PointAt(
            lingxi, {SecondBox.x + 10, row - 2, SecondBox.width - 20, 4},
            [&](const PointerImage& now) { return LooksAlike(now, *arrow); }, seen))
            << "expected the arrow, " << Describe(arrow) << ", seen " << Describe(seen);
    }
}

// The image data of a cursor file's first image, as the resource compiler stores it in the
// program (after the hotspot).
std::vector<unsigned char> FirstImageOf(const char* cursorFile) {
    std::ifstream in(std::filesystem::path(LINGXI_ASSET_DIR) / cursorFile, std::ios::binary);
    const std::vector<unsigned char> file(std::istreambuf_iterator<char>(in), {});
    constexpr std::size_t ImageOffsetAt = 6 + 12;
    if (file.size() < ImageOffsetAt + 4) return {};
    std::size_t offset = 0;
    for (std::size_t i = 0; i < 4; ++i) offset |= std::size_t{file[ImageOffsetAt + i]} << (8 * i);
    if (offset >= file.size()) return {};
    return std::vector<unsigned char>(file.begin() + static_cast<std::ptrdiff_t>(offset),
                                      file.end());
}

// A copy of the program in which the header of each control's cursor image is overwritten, so
// that no cursor can be made of it: over those controls the pointer is the standard arrow, as
// over the window's own background.
TEST(Pointer, OverControlsWhoseCursorsAreDamagedIsTheArrow) {
    std::vector<unsigned char> program = ProgramBytes();
    for (const PointedControl& control : PointedControls) {
        const std::vector<unsigned char> image = FirstImageOf(control.cursorFile);
        ASSERT_FALSE(image.empty()) << control.cursorFile;
        DamageEmbedded(program, image, 0, Bytes(16, 0xFF));
    }
    WineLingxi lingxi(WineLingxi::Options{.programBytes = std::move(program)});

    // Until the window's own pointer reaches the X server, Wine shows an empty 1 x 1 one there.
    std::optional<PointerImage> arrow;
    ASSERT_TRUE(PointAt(
        lingxi, {0, 90, 8, 8},
        [](const PointerImage& now) { return now.width > 1 && now.height > 1; }, arrow));
    for (const PointedControl& control : PointedControls) {
        SCOPED_TRACE(control.name);
        // Over a box's text band first, so that the arrow afterwards is the control's.
        std::optional<PointerImage> seen;
        ASSERT_TRUE(PointAt(
            lingxi, FirstBoxTextBand,
            [&](const PointerImage& now) { return !LooksAlike(now, *arrow); }, seen))
            << "the pointer over a box's text stayed the arrow";
        EXPECT_TRUE(PointAt(
            lingxi, control.place, [&](const PointerImage& now) { return LooksAlike(now, *arrow); },
            seen))
            << "expected the arrow, " << Describe(arrow) << ", seen " << Describe(seen);
    }
}

}  // namespace
}  // namespace lingxi::e2e
