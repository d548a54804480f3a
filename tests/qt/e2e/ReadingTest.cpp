// Asking for readings with the ask button, by mouse and by keyboard.
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

class Reading : public testing::TestWithParam<AskBy> {};

// Each press draws two digits and the verdict they call for; presses go on until both verdicts
// were seen.
TEST_P(Reading, ShowsTwoDigitsAndTheVerdictTheyCallFor) {
    RunningLingxi lingxi;
    ExpectBothVerdictsAskingBy(lingxi, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Asking, Reading, testing::Values(AskBy::MouseClick, AskBy::SpaceKey),
                         [](const testing::TestParamInfo<AskBy>& info) {
                             return std::string(NameOf(info.param));
                         });

}  // namespace
}  // namespace lingxi::e2e
