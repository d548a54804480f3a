// A press on a label hands its action the place in the label and the held keys: 1 for Ctrl, 2
// for Shift, 4 for Alt. The program here is the program's own start-up with the labels' actions
// replaced by ones that write down what they are handed (standins/RecordingLabels.cpp).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Waiting.h"
#include "WineLingxi.h"

namespace lingxi::e2e {
namespace {

std::vector<unsigned char> RecordingLabelsBytes() {
    std::ifstream in(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "RecordingLabels.exe",
                     std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Presses(const WineLingxi& lingxi) {
    std::vector<std::string> lines;
    std::ifstream record(lingxi.ProgramFolder() / "label-presses.txt");
    for (std::string line; std::getline(record, line);) lines.push_back(line);
    return lines;
}

TEST(LabelPress, HandsTheActionThePlaceAndTheHeldKeys) {
    WineLingxi lingxi(WineLingxi::Options{.programBytes = RecordingLabelsBytes()});
    const struct {
        std::vector<KeySymbol> keys;
        const char* expected;
    } cases[] = {{{}, "verdict 20 10 0"},
                 {{XK_Control_L}, "verdict 60 10 1"},
                 {{XK_Shift_L}, "verdict 100 10 2"},
                 {{XK_Alt_L}, "verdict 140 10 4"},
                 {{XK_Control_L, XK_Shift_L, XK_Alt_L}, "verdict 180 10 7"}};
    std::size_t pressed = 0;
    for (const auto& [keys, expected] : cases) {
        SCOPED_TRACE(expected);
        // Each press 40 pixels from the one before: no double click.
        const int x = 20 + 40 * static_cast<int>(pressed);
        lingxi.X().ClickHolding(lingxi.Client().x + Verdict.x + x,
                                lingxi.Client().y + Verdict.y + 10, keys);
        ++pressed;
        ASSERT_TRUE(WaitUntil([&] { return Presses(lingxi).size() == pressed; }))
            << "the press was not handed on";
        EXPECT_EQ(Presses(lingxi).back(), expected);
    }
}

}  // namespace
}  // namespace lingxi::e2e
