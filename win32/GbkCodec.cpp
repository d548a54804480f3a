/*
 * Converts text between code page 936 (GBK) and UTF-16 and reads a window's text; each conversion
 * first asks for the length with no buffer, then fills a string of exactly that size.
 */
#include <windows.h>

#include "GbkCodec.h"

namespace lingxi::win32 {

namespace {

constexpr UINT GbkCodePage = 936;

}  // namespace

std::wstring FromGbk(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int wide = MultiByteToWideChar(GbkCodePage, 0, bytes.data(), length, nullptr, 0);
    // A zero count means failure, answered like empty input with an empty string.
    if (wide <= 0) return {};
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(GbkCodePage, 0, bytes.data(), length, text.data(), wide);
    return text;
}

std::string ToGbk(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int narrow =
        WideCharToMultiByte(GbkCodePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) return {};
    std::string bytes(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(GbkCodePage, 0, text.data(), length, bytes.data(), narrow, nullptr,
                        nullptr);
    return bytes;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The copy may be shorter than the length asked first, so the string is cut to it, dropping
    // the terminator's room.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace lingxi::win32
