/*
 * Checks the program's fixed message constants byte for byte against GBK text converted from UTF-8
 * at run time through GbkFromUtf8, and fixes each constant's byte length alongside. Two further
 * tests pin the layout inside single messages: a run of digits in one, and the line lengths of the
 * explanation text.
 */
#include <gtest/gtest.h>

#include <string>

#include "GbkFromUtf8.h"
#include "Messages.h"

namespace lingxi {
namespace {

TEST(Messages, AreTheExactGbkBytes) {
    struct Case {
        std::string_view bytes;
        std::string utf8;
        std::size_t length;
    };
    // Each length counts GBK bytes: a Chinese character takes two and an ASCII character one, so
    // the four-character caption gives 8 and the title with "V2.0" gives 8 + 4 = 12.
    const Case cases[] = {
        {FavourableMessageBytes,
         "小灵犀：经过我详细而又严谨的分析。确定、一定、以及肯定、你的幸运指数很高。呵呵.."
         "足足有三万英尺高。别再犹豫了，赶快去实现你的想法吧！祝你好运哦~。",
         145},
        {UnfavourableMessageBytes,
         "小灵犀：你知不知道吵醒我了？哼！虽然我还没睡醒。但是，我迷迷糊糊分析了一下下。恩...那个.."
         ".嘻嘻...总而言之...言而总之...这件事情还是别去做啦...zzz ZZZ。",
         151},
        {HiddenMessageBytes,
         "小灵犀：哇！你太有探索精神了！嘿嘿..."
         "我要告诉你的是这个非常可爱小软件的作者叫青豆，她的QQ号是274264239。  "
         "这是我们之间的秘密哦，千万不要告诉别人~~。",
         148},
        {WindowTitleBytes, "问问灵犀V2.0", 12},
        {AskCaptionBytes, "问问灵犀", 8},
        {ExplanationBytes,
         "说 明：\r\n      "
         "绿框代表“应该指数”，红框代表“不应该指数”。建议选择数值大的为可行方案。\r\n"
         "                                         ———————— 分析结果 ————————",
         174},
        {StartFailureBytes, "载入启动窗口失败", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes.size(), c.length) << c.utf8;
        EXPECT_EQ(c.bytes, GbkFromUtf8(c.utf8)) << c.utf8;
    }
}

TEST(Messages, HiddenMessageCarriesANineDigitNumber) {
    const std::string_view hidden = HiddenMessageBytes;
    const std::size_t start = hidden.find(GbkFromUtf8("QQ号是")) + GbkFromUtf8("QQ号是").size();
    // The run ends at the first byte that is not an ASCII digit; no byte of a GBK Chinese
    // character falls in that range, so the run cannot spill into the following punctuation.
    const std::size_t end = hidden.find_first_not_of("0123456789", start);
    EXPECT_EQ(end - start, 9u);
    EXPECT_EQ(hidden.substr(end, 4), GbkFromUtf8("。  "));
}

TEST(Messages, ExplanationLinesHaveTheirLengths) {
    const std::string_view text = ExplanationBytes;
    const std::size_t first = text.find("\r\n");
    const std::size_t second = text.find("\r\n", first + 2);
    // The first line is 7 bytes: two two-byte characters, one space and a two-byte full-width
    // colon.
    EXPECT_EQ(first, 7u);
    EXPECT_EQ(second - first - 2, 80u);
    EXPECT_EQ(text.size() - second - 2, 83u);
    // The third line opens with 41 spaces of indent before its first GBK character.
    EXPECT_EQ(text.substr(second + 2, 42), std::string(41, ' ') + "\xA1");
}

}  // namespace
}  // namespace lingxi
