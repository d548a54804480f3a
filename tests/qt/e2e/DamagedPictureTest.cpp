// The program with its embedded background picture damaged: a copy of the built program with
// some of the picture's bytes overwritten inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "DamagedProgram.h"
#include "HiddenMessage.h"
#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

// The face colour of the toolkit's own palette, which the program has on the tests' desktop:
// no style, platform theme or desktop settings of the runner reach it.
constexpr Rgb FaceColour{0xEF, 0xEF, 0xEF};

// Where the two bytes `0xFF marker` first stand in the picture.
std::size_t MarkerAt(const Bytes& picture, unsigned char marker) {
    const unsigned char wanted[] = {0xFF, marker};
    return static_cast<std::size_t>(
        std::search(picture.begin(), picture.end(), std::begin(wanted), std::end(wanted)) -
        picture.begin());
}

struct Damage {
    const char* name;
    std::size_t (*where)(const Bytes& picture);
    Bytes written;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

bool IsWithin(const std::vector<Rect>& areas, int x, int y) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(x, y); });
}

// Pixels of the picture outside the areas that are not the face colour.
int OtherThanFaceColour(const Picture& picture, const std::vector<Rect>& areas = {}) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (!IsWithin(areas, x, y) && !(picture.At(x, y) == FaceColour)) ++count;
    return count;
}

class DamagedPicture : public testing::TestWithParam<Damage> {
  protected:
    // A copy of the built program in which the embedded picture carries the damage.
    std::filesystem::path DamagedProgram() {
        Bytes program = ReadBytes(LINGXI_BINARY);
        const Bytes picture = ReadBytes(LINGXI_ASSET_DIR "/background.jpg");
        DamageEmbedded(program, picture, GetParam().where(picture), GetParam().written);
        const std::filesystem::path copy = folder.Path() / "lingxi";
        WriteProgram(copy, program);
        return copy;
    }

    TemporaryFolder folder;
};

TEST_P(DamagedPicture, ShowsTheFaceColourAndEveryControlWorks) {
    RunningLingxi lingxi(RunningLingxi::Options{.program = DamagedProgram()});
    // The empty verdict area shows what lies beneath it.
    const std::vector<Rect> opaqueControls = {FirstBox, SecondBox, AskButton, Explanation};
    EXPECT_EQ(OtherThanFaceColour(lingxi.GrabClient(), opaqueControls), 0);

    const Picture clean = lingxi.Grab(Verdict);
    const ShownReading shown = AskUntilAVerdictShows(lingxi, clean);
    ASSERT_TRUE(shown.verdictFits) << shown.description;
    EXPECT_FALSE(shown.IsTie()) << "ten ties in a row";
    EXPECT_TRUE(lingxi.AwaitEarlierInputTaken()) << "the explanation opened nothing";
    EXPECT_TRUE(ShowHiddenMessage(lingxi, clean)) << "no hidden message";

    // The verdict's redraws painted the face colour beneath its text, and nothing was said.
    const Picture end = lingxi.GrabClient();
    EXPECT_EQ(OtherThanFaceColour(end, {FirstBox, SecondBox, AskButton, Explanation, Verdict}), 0);
    const Picture verdict = end.Part(Verdict);
    EXPECT_LT(OtherThanFaceColour(verdict), verdict.Width() * verdict.Height() / 2);
    EXPECT_EQ(lingxi.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPicture,
    testing::Values(
        // The frame header's marker gone: the decoder finds stray bytes where it should start.
        Damage{"FrameMarker", [](const Bytes& picture) { return MarkerAt(picture, 0xC0); },
               Bytes{0x00, 0x00}},
        // An end-of-picture marker halfway through the compressed pixels.
        Damage{"ScanData",
               [](const Bytes& picture) {
                   const std::size_t scan = MarkerAt(picture, 0xDA);
                   return scan + (picture.size() - scan) / 2;
               },
               Bytes{0xFF, 0xD9}}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lingxi::e2e
