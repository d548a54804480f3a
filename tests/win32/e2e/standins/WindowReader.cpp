// Prints the system's code page for programs' texts, and every visible top-level window of the
// session with its child windows as the system reads them through its wide functions, one line
// each:
//   codepage NUMBER
//   window CLASS HANDLE LEFT TOP WIDTH HEIGHT CLIENT_LEFT CLIENT_TOP CLIENT_WIDTH CLIENT_HEIGHT
//          STYLE FOREGROUND TEXT
//   caption CODE FROM TO [CODE FROM TO...]
//   child CLASS LEFT TOP WIDTH HEIGHT TEXT
// Places are on the screen for a window and in its parent's client area for a child; the style
// and the window's handle are hexadecimal; FOREGROUND is 1 for the window that takes the keyboard's
// input, else 0; a text is its UTF-16 code units as four hexadecimal digits each ("-" when empty),
// so that no conversion but the program's own stands between it and the test. A child's text is
// asked with WM_GETTEXT, as for a control of another program. The caption line gives what the
// window's frame has along the middle row of its caption, as the system's hit test (WM_NCHITTEST)
// names it: each run of one code from one screen column to another.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string Hex(const std::wstring& text) {
    if (text.empty()) return "-";
    std::string hex;
    char unit[5];
    for (wchar_t c : text) {
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
        hex += unit;
    }
    return hex;
}

std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    std::string ascii;
    for (const wchar_t* c = name; *c != 0; ++c) ascii += *c < 128 ? static_cast<char>(*c) : '?';
    return ascii;
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return {};
    text.resize(copied);
    return text;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM parent) {
    if (GetParent(child) != reinterpret_cast<HWND>(parent)) return TRUE;
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&place), 2);
    std::printf("child %s %ld %ld %ld %ld %s\n", ClassOf(child).c_str(), place.left, place.top,
                place.right - place.left, place.bottom - place.top, Hex(TextOf(child)).c_str());
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    std::printf(
        "window %s %lx %ld %ld %ld %ld %ld %ld %ld %ld %lx %d %s\n", ClassOf(window).c_str(),
        static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(window)), outer.left, outer.top,
        outer.right - outer.left, outer.bottom - outer.top, origin.x, origin.y, client.right,
        client.bottom, static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
        GetForegroundWindow() == window ? 1 : 0, Hex(title).c_str());
    std::printf("caption");
    const int row = (outer.top + origin.y) / 2;
    LRESULT code = -1;
    for (LONG column = outer.left; column < outer.right; ++column) {
        DWORD_PTR hit = 0;
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(column, row), SMTO_ABORTIFHUNG,
                            5000, &hit);
        if (static_cast<LRESULT>(hit) != code) {
            if (column != outer.left) std::printf(" %ld", column - 1);
            code = static_cast<LRESULT>(hit);
            std::printf(" %ld %ld", static_cast<long>(code), column);
        }
    }
    std::printf(" %ld\n", outer.right - 1);
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

}  // namespace

int wmain() {
    std::printf("codepage %u\n", GetACP());
    EnumWindows(PrintWindow, 0);
    std::fflush(stdout);
    return 0;
}
