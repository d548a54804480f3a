// Presses on the two see-through labels.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <regex>

#include "HiddenMessage.h"
#include "ReadingOnScreen.h"
#include "RunningLingxi.h"
#include "Waiting.h"

namespace lingxi::e2e {
namespace {

TEST(LabelPress, OnTheExplanationOpensTheHomePageEachTime) {
    RunningLingxi lingxi;
    const std::regex homePage("http://[^/?#\\s]+/");
    for (std::size_t press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Presses far apart, so that the second is not taken as the end of a double click.
        lingxi.ClickAt(Explanation.x + 20 + 150 * static_cast<int>(press - 1), Explanation.y + 20);
        ASSERT_TRUE(WaitUntil([&] { return lingxi.OpenedAddresses().size() >= press; }));
        const std::vector<std::string> opened = lingxi.OpenedAddresses();
        ASSERT_EQ(opened.size(), press);
        EXPECT_TRUE(std::regex_match(opened.back(), homePage)) << opened.back();
    }
}

TEST(LabelPress, OnTheVerdictAreaShowsTheHiddenMessageInViolet) {
    RunningLingxi lingxi;
    EXPECT_TRUE(ShowHiddenMessage(lingxi, lingxi.Grab(Verdict)));
}

TEST(LabelPress, ADoubleClickRunsTheActionOnce) {
    RunningLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    const auto onScreen = [&](int clientX, int clientY) {
        return Point{lingxi.Client().x + clientX, lingxi.Client().y + clientY};
    };

    const Point onExplanation = onScreen(Explanation.x + 20, Explanation.y + 20);
    lingxi.X().DoubleClick(onExplanation);
    // The program takes input in order and waits for each program it starts to end: once the
    // hidden message shows, every address the double click opened is written down.
    ASSERT_TRUE(ShowHiddenMessage(lingxi, clean));
    EXPECT_EQ(lingxi.OpenedAddresses().size(), 1u) << "the double click opened the page twice";

    // On the verdict area the first press of a double click shows the hidden message, and Space
    // on the focused ask button asks before the second press, which completes the double click
    // and must leave the verdict shown. Presses that the toolkit does not take for a double click
    // (too far apart on a loaded machine) rightly run the action twice, so one double click that
    // leaves the verdict is enough, while a program that runs the action on the second press of
    // every double click shows the message again each time. A tie leaves the message shown as
    // well, so then it is tried again.
    int verdicts = 0;
    for (int attempt = 0; attempt < 40 && verdicts < 10; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
        const Point onVerdict = onScreen(Verdict.x + 20 + 22 * (attempt % 10), Verdict.y + 24);
        lingxi.X().DoubleClickAroundKey(onVerdict, XK_space);
        // Far from the verdict area, this press also ends any run of presses there.
        ASSERT_TRUE(lingxi.AwaitEarlierInputTaken());
        const std::optional<std::string> first = lingxi.CopyTextOf(FirstBox);
        const std::optional<std::string> second = lingxi.CopyTextOf(SecondBox);
        ASSERT_TRUE(IsOneDigit(first) && IsOneDigit(second))
            << "Space asked nothing: " << first.value_or("(none)") << " and "
            << second.value_or("(none)");
        // Back to the ask button, the only Tab stop.
        lingxi.X().PressKeys({XK_Tab});
        if (first == second) continue;
        ++verdicts;
        const Picture shown = lingxi.Grab(Verdict);
        if (NewPixelsNear(shown, clean, Violet) > 0) continue;
        EXPECT_GE(NewPixelsNear(shown, clean, *first > *second ? Blue : Red), MinimumInk)
            << "no verdict for " << *first << " and " << *second;
        return;
    }
    FAIL() << "the second press of each of " << verdicts
           << " double clicks showed the hidden message again";
}

}  // namespace
}  // namespace lingxi::e2e
