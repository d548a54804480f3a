// A copy of the program whose embedded picture is damaged shows the face colour where the
// picture would be, and still reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "DamagedProgram.h"
#include "Readings.h"
#include "Waiting.h"
#include "WindowReading.h"

namespace lingxi::e2e {
namespace {

// The program with the header of its embedded picture overwritten: no decoder finds a frame.
std::vector<unsigned char> ProgramWithDamagedPicture() {
    std::vector<unsigned char> program = ProgramBytes();
    DamageEmbedded(program, ReadBytes(std::filesystem::path(LINGXI_ASSET_DIR) / "background.jpg"),
                   2, Bytes(198, 0x00));
    return program;
}

TEST(DamagedPicture, ShowsTheFaceColourAndTheProgramStillReads) {
    std::vector<unsigned char> damaged = ProgramWithDamagedPicture();
    ASSERT_FALSE(damaged.empty()) << "the picture is not stored whole in lingxi.exe";
    WineLingxi lingxi(WineLingxi::Options{.programBytes = std::move(damaged)});

    const Picture shown = lingxi.GrabClient();
    // The system's face colour, as the session's colour scheme gives it.
    const std::optional<Rgb> face = lingxi.Prefix().SystemColour("ButtonFace");
    ASSERT_TRUE(face.has_value()) << "the prefix has no face colour";
    int other = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (!BothBoxes.Contains(x, y) && !AskButton.Contains(x, y) &&
                !Explanation.Contains(x, y) && !(shown.At(x, y) == *face))
                ++other;
    EXPECT_EQ(other, 0) << "pixels of the background not in the face colour";

    const ShownReading reading = AskAndRead(lingxi, lingxi.Grab(Verdict));
    EXPECT_TRUE(IsOneDigit(reading.first) && IsOneDigit(reading.second)) << reading.description;
    EXPECT_TRUE(reading.verdictFits) << reading.description;
}

}  // namespace
}  // namespace lingxi::e2e
