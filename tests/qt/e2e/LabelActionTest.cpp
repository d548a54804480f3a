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

}  // namespace
}  // namespace lingxi::e2e
