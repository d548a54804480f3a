// The window's texts as the system reads them back through its wide functions, on a Chinese
// system (code page 936) and on a Western one (code page 1252): the program's GBK texts reach the
// system as the same characters whatever the system's own code page.
#include <gtest/gtest.h>

#include <regex>

#include "Readings.h"
#include "Waiting.h"
#include "WindowList.h"

namespace lingxi::e2e {
namespace {

// The window's texts as the program's description gives them.
const std::string Title = "问问灵犀V2.0";
const std::string AskCaption = "问问灵犀";
const std::string ExplanationText =
    "说 明：\r\n      绿框代表“应该指数”，红框代表“不应该指数”。建议选择数值大的为可行方案。\r\n"
    "                                         ———————— 分析结果 ————————";
const std::string HiddenMessageStart =
    "小灵犀：哇！你太有探索精神了！嘿嘿...我要告诉你的是这个非常可爱小软件的作者叫青豆，她的QQ号是";
const std::string HiddenMessageEnd = "。  这是我们之间的秘密哦，千万不要告诉别人~~。";
const std::string FavourableText =
    "小灵犀：经过我详细而又严谨的分析。确定、一定、以及肯定、你的幸运指数很高。呵呵..足足有三万英尺"
    "高。别再犹豫了，赶快去实现你的想法吧！祝你好运哦~。";
const std::string UnfavourableText =
    "小灵犀：你知不知道吵醒我了？哼！虽然我还没睡醒。但是，我迷迷糊糊分析了一下下。恩...那个...嘻嘻"
    "...总而言之...言而总之...这件事情还是别去做啦...zzz ZZZ。";

// A text of the description as the system should hold it: its GBK bytes, decoded.
std::u16string Wide(const std::string& utf8) {
    return WideFromGbk(GbkFromUtf8Text(utf8));
}

// The child of the listed window at the place of a control.
const ListedWindow* ChildAt(const ListedTopWindow& window, const Rect& place) {
    for (const ListedWindow& child : window.children)
        if (child.place == place) return &child;
    return nullptr;
}

std::string NameOf(CodePage codePage) {
    return codePage == CodePage::Chinese936 ? "CodePage936" : "CodePage1252";
}

class Texts : public testing::TestWithParam<CodePage> {};

TEST_P(Texts, AreTheDescribedCharactersThroughTheWideFunctions) {
    WineLingxi lingxi(WineLingxi::Options{.codePage = GetParam()});
    const auto listTexts = [&]() -> ListedTopWindow {
        const std::optional<WindowListing> listing = ListWindows(lingxi.Prefix(), lingxi.Desktop());
        if (!listing) throw std::runtime_error("the window reader failed");
        if (listing->codePage != (GetParam() == CodePage::Chinese936 ? 936U : 1252U))
            throw std::runtime_error("the system runs on code page " +
                                     std::to_string(listing->codePage));
        const ListedTopWindow* found = FindTitled(listing->windows, Wide(Title));
        if (found == nullptr) throw std::runtime_error("no window with the title");
        return *found;
    };

    const ListedTopWindow atStart = listTexts();
    ASSERT_EQ(atStart.children.size(), 5U);
    const struct {
        const char* control;
        Rect place;
        std::u16string text;
    } controls[] = {{"first box", FirstBox, u""},
                    {"second box", SecondBox, u""},
                    {"ask button", AskButton, Wide(AskCaption)},
                    {"explanation", Explanation, Wide(ExplanationText)},
                    {"verdict area", Verdict, u""}};
    for (const auto& [control, place, text] : controls) {
        SCOPED_TRACE(control);
        const ListedWindow* child = ChildAt(atStart, place);
        ASSERT_NE(child, nullptr) << "no child window at its place";
        EXPECT_EQ(child->text, text) << Utf8(child->text);
    }

    // The hidden message, with the author's number of nine digits between its two pieces.
    const Picture clean = lingxi.Grab(Verdict);
    lingxi.ClickCentreOf(Verdict);
    ASSERT_TRUE(WaitUntil(
        [&] { return NewPixelsNear(lingxi.Grab(Verdict), clean, Violet) >= MinimumInk; }));
    const std::u16string hidden = ChildAt(listTexts(), Verdict)->text;
    const std::u16string start = Wide(HiddenMessageStart);
    const std::u16string end = Wide(HiddenMessageEnd);
    ASSERT_EQ(hidden.size(), start.size() + 9 + end.size()) << Utf8(hidden);
    EXPECT_EQ(hidden.substr(0, start.size()), start) << Utf8(hidden);
    EXPECT_TRUE(std::regex_match(Utf8(hidden.substr(start.size(), 9)), std::regex("[0-9]{9}")))
        << Utf8(hidden);
    EXPECT_EQ(hidden.substr(start.size() + 9), end) << Utf8(hidden);

    // A verdict, and the digits it follows, as the boxes hold them.
    const ShownReading reading = AskUntilAVerdictShows(lingxi, clean);
    ASSERT_TRUE(reading.verdictFits && !reading.IsTie()) << reading.description;
    const ListedTopWindow afterReading = listTexts();
    EXPECT_EQ(ChildAt(afterReading, FirstBox)->text, WideFromUtf8(*reading.first));
    EXPECT_EQ(ChildAt(afterReading, SecondBox)->text, WideFromUtf8(*reading.second));
    EXPECT_EQ(ChildAt(afterReading, Verdict)->text,
              Wide(*reading.first > *reading.second ? FavourableText : UnfavourableText))
        << Utf8(ChildAt(afterReading, Verdict)->text);
}

INSTANTIATE_TEST_SUITE_P(Systems, Texts,
                         testing::Values(CodePage::Chinese936, CodePage::Western1252),
                         [](const testing::TestParamInfo<CodePage>& info) {
                             return NameOf(info.param);
                         });

}  // namespace
}  // namespace lingxi::e2e
