// Long texts and characters outside the program's code page pasted into the boxes: a reading
// afterwards still shows two digits and the verdict they call for.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "RunningLingxi.h"
#include "ShownReading.h"

namespace lingxi::e2e {
namespace {

// The most characters a box holds.
constexpr int BoxLength = 32767;

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct Pasted {
    std::string text;
    std::string held;  // what the box holds afterwards
};

struct PasteCase {
    const char* name;
    Pasted first;
    Pasted second;
};

void PrintTo(const PasteCase& paste, std::ostream* out) {
    *out << paste.name;
}

// Emoji, a mahjong tile and a musical symbol: none of them has a GBK code.
const std::string OutsideGbk = "灵\xF0\x9F\x98\x80犀\xF0\x9F\x80\x84\xF0\x9D\x84\x9E";

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, LeavesTheNextReadingWhole) {
    RunningLingxi lingxi;
    const Picture clean = lingxi.Grab(Verdict);
    const struct {
        Rect box;
        const Pasted& pasted;
    } boxes[] = {{FirstBox, GetParam().first}, {SecondBox, GetParam().second}};
    for (const auto& [box, pasted] : boxes) {
        SCOPED_TRACE("box at x " + std::to_string(box.x));
        ASSERT_TRUE(lingxi.X().OfferClipboardDuring(pasted.text, [&] {
            lingxi.ClickAt(box.x + box.width / 2, 40);
            lingxi.X().PressKeys({XK_Control_L, XK_a});
            lingxi.X().PressKeys({XK_Control_L, XK_v});
        })) << "the box did not ask for the text";
        const std::optional<std::string> held = lingxi.CopyTextOf(box);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->size(), pasted.held.size());
        EXPECT_TRUE(*held == pasted.held);
    }
    const ShownReading shown = AskAndRead(lingxi, clean);
    EXPECT_TRUE(IsOneDigit(shown.first) && IsOneDigit(shown.second)) << shown.description;
    EXPECT_TRUE(shown.verdictFits) << shown.description;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Paste,
    testing::Values(PasteCase{"AFullBoxAndCharactersOutsideGbk",
                              {Repeated("灵", BoxLength), Repeated("灵", BoxLength)},
                              {OutsideGbk, OutsideGbk}},
                    PasteCase{"MoreThanABoxHolds",
                              {Repeated("7", BoxLength + 5000), Repeated("7", BoxLength)},
                              {Repeated("8", BoxLength + 1), Repeated("8", BoxLength)}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lingxi::e2e
