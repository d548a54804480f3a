#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "Text.h"

namespace lingxi::win32 {

// The edge between the reading logic's GBK texts and the wide-character window API. The code
// page is named, never taken from the system, so the texts read the same on every Windows.
std::wstring FromGbk(std::string_view bytes);
inline std::wstring FromGbk(const Text& text) {
    return FromGbk(text.Bytes());
}
// Characters that GBK cannot hold become the code page's default character.
std::string ToGbk(std::wstring_view text);

// The whole window text of a window.
std::wstring WindowText(HWND window);

}  // namespace lingxi::win32
