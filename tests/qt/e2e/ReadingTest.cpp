// Asking for readings with the ask button, by mouse and by keyboard.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

enum class AskBy { MouseClick, SpaceKey };

const char* NameOf(AskBy way) {
    return way == AskBy::MouseClick ? "MouseClick" : "SpaceKey";
}
void PrintTo(AskBy way, std::ostream* out) {
    *out << NameOf(way);
}

class Reading : public testing::TestWithParam<AskBy> {};

// Each press draws two digits; the verdict follows them: blue when the first is larger, red
// when the second is, and nothing new on a tie. Presses go on until both verdicts were seen.
TEST_P(Reading, ShowsTwoDigitsAndTheVerdictTheyCallFor) {
    RunningLingxi lingxi;
    const auto ask = [&](int press) {
        if (GetParam() == AskBy::MouseClick) {
            lingxi.ClickCentreOf(AskButton);
            return;
        }
        // Reading the boxes back left the focus in a box; Tab brings it back to the button.
        if (press > 1) lingxi.X().PressKeys({XK_Tab});
        lingxi.X().PressKeys({XK_space});
    };
    bool favourableSeen = false;
    bool unfavourableSeen = false;
    const ShownReading last = AskUntil(
        lingxi, lingxi.Grab(Verdict), 40,
        [&](const ShownReading& shown) {
            favourableSeen = favourableSeen || *shown.first > *shown.second;
            unfavourableSeen = unfavourableSeen || *shown.first < *shown.second;
            return favourableSeen && unfavourableSeen;
        },
        ask);
    ASSERT_TRUE(IsOneDigit(last.first) && IsOneDigit(last.second)) << last.description;
    EXPECT_TRUE(last.verdictFits) << last.description;
    EXPECT_TRUE(favourableSeen);
    EXPECT_TRUE(unfavourableSeen);
}

INSTANTIATE_TEST_SUITE_P(Asking, Reading, testing::Values(AskBy::MouseClick, AskBy::SpaceKey),
                         [](const testing::TestParamInfo<AskBy>& info) {
                             return std::string(NameOf(info.param));
                         });

}  // namespace
}  // namespace lingxi::e2e
