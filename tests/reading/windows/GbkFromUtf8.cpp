// GBK from UTF-8 through UTF-16 with the system's code page 936, whatever the system's own code
// page is.
#include "GbkFromUtf8.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace lingxi {

namespace {
// Named once so that both conversions below use GBK, not the system's active code page.
constexpr UINT GbkCodePage = 936;
}

std::string GbkFromUtf8(std::string_view utf8) {
    // A zero-length input would make both size queries return 0, which the checks below treat as
    // failure.
    if (utf8.empty()) return {};
    const int utf8Size = static_cast<int>(utf8.size());
    // A call with no buffer only counts the UTF-16 units; MB_ERR_INVALID_CHARS makes malformed
    // bytes give 0 instead of replacement characters.
    const int wideSize =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Size, nullptr, 0);
    EXPECT_GT(wideSize, 0) << "not UTF-8";
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Size, wide.data(),
                        wideSize);
    // Set by the conversion when a character had to be replaced by the default character.
    BOOL lost = FALSE;
    const int gbkSize =
        WideCharToMultiByte(GbkCodePage, 0, wide.data(), wideSize, nullptr, 0, nullptr, &lost);
    EXPECT_GT(gbkSize, 0) << "code page 936 is missing";
    std::string gbk(static_cast<std::size_t>(gbkSize), '\0');
    WideCharToMultiByte(GbkCodePage, 0, wide.data(), wideSize, gbk.data(), gbkSize, nullptr, &lost);
    EXPECT_FALSE(lost) << "a character has no GBK form";
    return gbk;
}

}  // namespace lingxi
