// The program with its embedded background picture damaged: a copy of the built program with
// some of the picture's bytes overwritten inside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "RunningLingxi.h"
#include "ShownReading.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

using Bytes = std::vector<unsigned char>;

// The face colour of the toolkit's own palette, which the program has on the tests' desktop:
// no style, platform theme or desktop settings of the runner reach it.
constexpr Rgb FaceColour{0xEF, 0xEF, 0xEF};

Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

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
    return std::ranges::any_of(areas, [&](const Rect& area) {
        return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
    });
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
        Bytes program = ReadAll(LINGXI_BINARY);
        const Bytes picture = ReadAll(LINGXI_ASSET_DIR "/background.jpg");
        const auto found =
            std::search(program.begin(), program.end(), picture.begin(), picture.end());
        if (found == program.end() ||
            std::search(found + 1, program.end(), picture.begin(), picture.end()) != program.end())
            throw std::runtime_error("the picture is not held once, uncompressed, in the program");
        const std::size_t at = GetParam().where(picture);
        if (at + GetParam().written.size() > picture.size())
            throw std::runtime_error("the damage lies outside the picture");
        std::ranges::copy(GetParam().written, found + static_cast<std::ptrdiff_t>(at));
        const std::filesystem::path copy = folder.Path() / "lingxi";
        std::ofstream(copy, std::ios::binary)
            .write(reinterpret_cast<const char*>(program.data()),
                   static_cast<std::streamsize>(program.size()));
        chmod(copy.c_str(), 0755);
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
    lingxi.ClickCentreOf(Verdict);
    EXPECT_TRUE(WaitUntil([&] {
        return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk;
    })) << "no hidden message";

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
