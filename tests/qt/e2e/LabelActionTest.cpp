// Presses on the two see-through labels.
#include <gtest/gtest.h>

#include <regex>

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
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickCentreOf(Verdict);
    int violet = 0;
    EXPECT_TRUE(WaitUntil([&] {
        violet = NewPixelsNear(lingxi.Grab(Verdict), clean, Violet);
        return violet >= MinimumInk;
    })) << violet
        << " violet pixels";
}

TEST(LabelPress, ADoubleClickRunsTheActionOnce) {
    RunningLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    // Two clicks in a row at one place: the second press completes a double click.
    const auto doubleClickAt = [&](int x, int y) {
        lingxi.ClickAt(x, y);
        lingxi.ClickAt(x, y);
    };
    doubleClickAt(Verdict.x + 40, Verdict.y + 20);
    EXPECT_TRUE(WaitUntil([&] {
        return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk;
    })) << "no hidden message";

    doubleClickAt(Explanation.x + 20, Explanation.y + 20);
    ASSERT_TRUE(WaitUntil([&] { return !lingxi.OpenedAddresses().empty(); }))
        << "the double click opened nothing";
    // A single press far from the double click, once it has opened its page, shows that the
    // double click's presses have all been taken.
    lingxi.ClickAt(Explanation.x + 200, Explanation.y + 50);
    ASSERT_TRUE(WaitUntil([&] { return lingxi.OpenedAddresses().size() >= 2; }));
    EXPECT_EQ(lingxi.OpenedAddresses().size(), 2u) << "the double click opened the page twice";
}

}  // namespace
}  // namespace lingxi::e2e
