// Asking for readings with the ask button, by mouse and by keyboard, and the hidden message.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "HiddenMessage.h"
#include "Readings.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

class Reading : public testing::TestWithParam<AskBy> {};

// Each press draws two digits and the verdict they call for; presses go on until both verdicts
// were seen.
TEST_P(Reading, ShowsTwoDigitsAndTheVerdictTheyCallFor) {
    WineLingxi lingxi;
    ExpectBothVerdictsAskingBy(lingxi, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Asking, Reading, testing::Values(AskBy::MouseClick, AskBy::SpaceKey),
                         [](const testing::TestParamInfo<AskBy>& info) {
                             return std::string(NameOf(info.param));
                         });

// Enter presses no button: the ask button is no default button, so the boxes stay empty, and
// the focus stays on the button, where Space then asks.
TEST(Keys, EnterAsksNothingAndLeavesTheFocusOnTheButton) {
    WineLingxi lingxi;
    const Picture boxes = lingxi.Grab(BothBoxes);
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.X().PressKeys({XK_Return});
    lingxi.X().PressKeys({XK_Tab});
    lingxi.X().PressKeys({XK_Return});
    // The program takes input in order: once the hidden message shows, the keys were taken.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_TRUE(lingxi.Grab(BothBoxes) == boxes) << "Enter changed the boxes";
    // Had Enter moved the focus into a box, Space would type a blank there.
    lingxi.X().PressKeys({XK_space});
    EXPECT_TRUE(IsOneDigit(lingxi.CopyTextOf(FirstBox)) && IsOneDigit(lingxi.CopyTextOf(SecondBox)))
        << "Space on the button asked nothing";
}

// Tab and Shift+Tab take the focus from a box to the ask button, the only Tab stop, where
// Space then asks.
class TabKeys : public testing::TestWithParam<std::vector<KeySymbol>> {};

TEST_P(TabKeys, BringTheFocusFromABoxToTheButton) {
    WineLingxi lingxi;
    const Picture box = lingxi.Grab(FirstBox);
    // Away from where reading the box back clicks, so that the two clicks make no double click.
    lingxi.ClickAt(FirstBox.width / 2 - 20, 40);
    // The box has the focus once its caret shows.
    ASSERT_TRUE(WaitUntil([&] { return !(lingxi.Grab(FirstBox) == box); })) << "no caret";
    lingxi.X().PressKeys(GetParam());
    lingxi.X().PressKeys({XK_space});
    EXPECT_TRUE(IsOneDigit(lingxi.CopyTextOf(FirstBox))) << "Space did not ask";
}

INSTANTIATE_TEST_SUITE_P(Keys, TabKeys,
                         testing::Values(std::vector<KeySymbol>{XK_Tab},
                                         std::vector<KeySymbol>{XK_Shift_L, XK_Tab}),
                         [](const testing::TestParamInfo<std::vector<KeySymbol>>& info) {
                             return info.param.size() == 1 ? "Tab" : "ShiftTab";
                         });

// A press on the verdict area shows the hidden message in violet; the next reading with a
// verdict replaces it without a trace, and a tie leaves it.
TEST(HiddenMessage, ShowsInVioletUntilAVerdictReplacesItWithoutATrace) {
    WineLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickCentreOf(Verdict);
    Picture shown = clean;
    ASSERT_TRUE(WaitUntil([&] {
        shown = lingxi.Grab(Verdict);
        return NewPixelsNear(shown, clean, Violet) >= MinimumInk;
    })) << "violet pixels: "
        << NewPixelsNear(shown, clean, Violet);
    EXPECT_EQ(NewPixelsNear(shown, clean, Blue), 0);
    EXPECT_EQ(NewPixelsNear(shown, clean, Red), 0);

    ShownReading reading;
    for (int press = 0; press < 10 && (press == 0 || reading.IsTie()); ++press) {
        reading = AskAndRead(lingxi, clean);
        ASSERT_TRUE(reading.verdictFits) << reading.description;
        if (reading.IsTie()) {
            EXPECT_TRUE(lingxi.Grab(Verdict) == shown) << "a tie changed the hidden message";
        }
    }
    ASSERT_FALSE(reading.IsTie()) << "ten ties in a row";
    EXPECT_EQ(NewPixelsNear(lingxi.Grab(Verdict), clean, Violet), 0)
        << "the hidden message left a trace";
}

}  // namespace
}  // namespace lingxi::e2e
