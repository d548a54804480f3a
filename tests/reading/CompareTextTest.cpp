#include <gtest/gtest.h>

#include "CompareText.h"

namespace lingxi {
namespace {

struct Case {
    Text a;
    Text b;
    int expected;
};

Text T(std::string_view bytes) {
    return Text::FromBytes(bytes);
}

TEST(CompareText, OrdersBytesAsUnsignedAndMissingAsEmpty) {
    const Case cases[] = {
        {Text::Missing(), Text::Missing(), 0},
        {Text::Missing(), T(""), 0},
        {T(""), Text::Missing(), 0},
        {Text::Missing(), T("0"), -1},
        {T("0"), Text::Missing(), +1},
        {T("9"), T("10"), +1},
        {T("abc"), T("abd"), -1},
        {T("ab"), T("abc"), -1},
        {T("abc"), T("ab"), +1},
        {T("A"), T("a"), -1},
        {T("7"), T("7"), 0},
        {T(""), T(""), 0},
        // A GBK lead byte (0x81 and up) is above every ASCII byte, taken unsigned.
        {T("\xB0\xA1"), T("z"), +1},
        {T("\x7F"), T("\x80"), -1},
        {T("\xFF"), T("\xFE"), +1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareText(c.a, c.b), c.expected)
            << "\"" << c.a.Bytes() << "\" vs \"" << c.b.Bytes() << "\"";
    }
}

TEST(Text, KeepsMissingAndEmptyApart) {
    EXPECT_TRUE(Text::Missing().IsMissing());
    EXPECT_FALSE(T("").IsMissing());
    EXPECT_NE(Text::Missing(), T(""));
    EXPECT_EQ(Text::Missing().Bytes(), "");
}

// A text ends at its first zero byte, so nothing after it reaches a comparison.
TEST(Text, EndsAtTheFirstZeroByte) {
    EXPECT_EQ(T(std::string_view("ab\0z", 4)).Bytes(), "ab");
    EXPECT_EQ(T(std::string_view("ab\0z", 4)), T("ab"));
    EXPECT_EQ(T(std::string_view("\0z", 2)), T(""));
}

}  // namespace
}  // namespace lingxi
