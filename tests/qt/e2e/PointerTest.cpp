// The pointer over the controls that carry a cursor picture of their own, at scale 1.
#include <gtest/gtest.h>

#include "CursorFile.h"
#include "DamagedProgram.h"
#include "Pointing.h"
#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

std::filesystem::path Asset(const char* name) {
    return std::filesystem::path(LINGXI_ASSET_DIR) / name;
}

TEST(Pointer, OverTheButtonAndTheLabelsIsTheirCursorPicture) {
    RunningLingxi lingxi;
    for (const PointedControl& control : PointedControls) {
        SCOPED_TRACE(control.name);
        const std::optional<PointerImage> expected = ReadCursorFile(Asset(control.cursorFile));
        ASSERT_TRUE(expected.has_value()) << "the committed cursor file does not decode";
        std::optional<PointerImage> seen;
        EXPECT_TRUE(PointAt(
            lingxi, control.place, [&](const PointerImage& now) { return now == *expected; }, seen))
            << "expected " << Describe(expected) << ", seen " << Describe(seen);
    }
}

// Where a cursor file inside the program is damaged, and with what.
struct Damage {
    const char* name;
    std::size_t at;
    Bytes written;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedCursors : public testing::TestWithParam<Damage> {
  protected:
    // A copy of the built program in which each of the three embedded cursor files carries the
    // damage.
    std::filesystem::path DamagedProgram() {
        Bytes program = ReadBytes(LINGXI_BINARY);
        for (const PointedControl& control : PointedControls)
            DamageEmbedded(program, ReadBytes(Asset(control.cursorFile)), GetParam().at,
                           GetParam().written);
        const std::filesystem::path copy = folder.Path() / "lingxi";
        WriteProgram(copy, program);
        return copy;
    }

    TemporaryFolder folder;
};

TEST_P(DamagedCursors, LeaveTheStandardArrowOverTheirControls) {
    RunningLingxi lingxi(RunningLingxi::Options{.program = DamagedProgram()});
    // The desktop's own pointer, away from the window, is the standard arrow.
    const std::optional<PointerImage> arrow = lingxi.X().PointerNow();
    ASSERT_TRUE(arrow.has_value());
    for (const PointedControl& control : PointedControls)
        ASSERT_NE(arrow, ReadCursorFile(Asset(control.cursorFile)));
    // Over a box's text band the pointer is the one for text. Going there first and then to a
    // place shows that the program has followed the pointer when the arrow comes back.
    // A box's frame, where the program asks for the arrow by name, and then the controls.
    const std::vector<std::pair<std::string, Rect>> places = {
        {"box frame", {FirstBox.x, FirstBox.y, FirstBox.width, 8}},
        {"ask button", AskButton},
        {"explanation", Explanation},
        {"verdict area", Verdict},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        std::optional<PointerImage> seen;
        ASSERT_TRUE(PointAt(
            lingxi, FirstBoxTextBand, [&](const PointerImage& now) { return now != *arrow; }, seen))
            << "the pointer over a box's text stayed the arrow";
        EXPECT_TRUE(PointAt(
            lingxi, place, [&](const PointerImage& now) { return now == *arrow; }, seen))
            << "expected the arrow, " << Describe(arrow) << ", seen " << Describe(seen);
    }
    EXPECT_EQ(lingxi.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedCursors,
                         testing::Values(
                             // The directory's type says icon (1), not cursor (2).
                             Damage{"NotACursor", 2, Bytes{0x01, 0x00}},
                             // The image's data said to start far beyond the end of the file.
                             Damage{"DataBeyondTheEnd", 6 + 12, Bytes{0x00, 0x00, 0x01, 0x00}}),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lingxi::e2e
