// Asking for readings with the ask button, by mouse and by keyboard.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"

namespace lingxi::e2e {
namespace {

enum class AskBy { MouseClick, SpaceKey };

const char* NameOf(AskBy way) {
    return way == AskBy::MouseClick ? "MouseClick" : "SpaceKey";
}
void PrintTo(AskBy way, std::ostream* out) {
    *out << NameOf(way);
}

bool IsOneDigit(const std::optional<std::string>& text) {
    return text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9';
}

class Reading : public testing::TestWithParam<AskBy> {
  protected:
    void Ask(RunningLingxi& lingxi, bool focusOnButton) {
        if (GetParam() == AskBy::MouseClick) {
            lingxi.ClickCentreOf(AskButton);
            return;
        }
        // Reading the boxes back left the focus in a box; Tab brings it back to the button.
        if (!focusOnButton) lingxi.X().PressKeys({XK_Tab});
        lingxi.X().PressKeys({XK_space});
    }
};

// Each press draws two digits; the verdict follows them: blue when the first is larger, red
// when the second is, and nothing new on a tie. Presses go on until both verdicts were seen.
TEST_P(Reading, ShowsTwoDigitsAndTheVerdictTheyCallFor) {
    RunningLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    bool favourableSeen = false;
    bool unfavourableSeen = false;
    for (int press = 1; press <= 40 && !(favourableSeen && unfavourableSeen); ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const Picture before = lingxi.Grab(Verdict);
        Ask(lingxi, press == 1);
        const std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
        const std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
        ASSERT_TRUE(IsOneDigit(first)) << "first box: " << first.value_or("(nothing)");
        ASSERT_TRUE(IsOneDigit(second)) << "second box: " << second.value_or("(nothing)");

        const Picture after = lingxi.Grab(Verdict);
        const int blue = NewPixelsNear(after, clean, Blue);
        const int red = NewPixelsNear(after, clean, Red);
        SCOPED_TRACE("digits " + *first + " and " + *second + ", blue " + std::to_string(blue) +
                     ", red " + std::to_string(red));
        if (*first > *second) {
            favourableSeen = true;
            EXPECT_GE(blue, MinimumInk);
            EXPECT_EQ(red, 0);
        } else if (*first < *second) {
            unfavourableSeen = true;
            EXPECT_GE(red, MinimumInk);
            EXPECT_EQ(blue, 0);
        } else {
            EXPECT_TRUE(after == before) << "a tie changed the verdict area";
        }
    }
    EXPECT_TRUE(favourableSeen);
    EXPECT_TRUE(unfavourableSeen);
}

INSTANTIATE_TEST_SUITE_P(Asking, Reading, testing::Values(AskBy::MouseClick, AskBy::SpaceKey),
                         [](const testing::TestParamInfo<AskBy>& info) {
                             return std::string(NameOf(info.param));
                         });

}  // namespace
}  // namespace lingxi::e2e
