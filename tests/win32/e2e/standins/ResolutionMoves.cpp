// The program's own start-up, with its window read from inside the process: the system keeps an
// icon to the process that made it, so only a routine of the program's own process can read the
// window's icons back. Once the window is open and painted, what it shows is appended to
// "window-states.txt" beside the executable. Then, from the event loop, it waits for the test to
// put "moves.txt" beside the executable, the resolutions of the screens to move to, and for each
// the window is told it moved to a screen of that resolution as Windows tells it (WM_DPICHANGED,
// the new resolution in both words of wParam and a suggested outer rectangle at lParam), and what
// it shows then is appended again. Wine never sends that message itself.
//
// A state reads:
//   state DPI
//   suggested LEFT TOP WIDTH HEIGHT        (after a move: the rectangle the window was handed)
//   window LEFT TOP WIDTH HEIGHT           (the outer rectangle on the screen)
//   client WIDTH HEIGHT
//   control CLASS LEFT TOP WIDTH HEIGHT FONT-HEIGHT   (a child in the client area; 0: no font)
//   icon-sizes LARGE SMALL                 (the system's icon sizes at DPI)
//   icon big|small WIDTH HEIGHT COLOUR MASK   (COLOUR: hex of blue, green, red, alpha a pixel;
//                                              MASK: 1 where transparent; top row first)
//   icon reference-small ...               (the icon file named as the argument, as the
//                                           system loads it at the small size)
//   end
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Handles.h"
#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

using lingxi::win32::BorrowedDc;
using lingxi::win32::OwnedBitmap;
using lingxi::win32::OwnedIcon;
using lingxi::win32::OwnedKernelHandle;

// A file opened by CreateFileW, which gives INVALID_HANDLE_VALUE for none.
OwnedKernelHandle OwnedFile(HANDLE opened) {
    return OwnedKernelHandle(opened == INVALID_HANDLE_VALUE ? nullptr : opened);
}

void StartUpHook() {}
void ExitHook() {}

std::wstring BesideProgram(const wchar_t* name) {
    std::wstring file(MAX_PATH, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), MAX_PATH));
    file.resize(file.find_last_of(L'\\') + 1);
    return file + name;
}

void Append(const std::string& text) {
    const OwnedKernelHandle record = OwnedFile(
        CreateFileW(BesideProgram(L"window-states.txt").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!record) return;
    DWORD written = 0;
    WriteFile(record.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string Line(const char* name, std::initializer_list<long> values) {
    std::string line = name;
    for (long value : values) {
        line += ' ';
        line += std::to_string(value);
    }
    line += '\n';
    return line;
}

template <typename Function>
Function Lookup(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    Function function = nullptr;
    if (found != nullptr) std::memcpy(&function, &found, sizeof found);
    return function;
}

// The rows of a bitmap as 32-bit pixels, top row first, as the screen's device context gives
// them.
std::vector<unsigned char> PixelsOf(HBITMAP bitmap, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const BorrowedDc screen(nullptr, BorrowedDc::Covering::Client);
    const int rows = GetDIBits(screen.Dc(), bitmap, 0, static_cast<UINT>(height), pixels.data(),
                               &format, DIB_RGB_COLORS);
    if (rows != height) pixels.clear();
    return pixels;
}

std::string IconLine(const char* which, HICON icon) {
    std::string line = "icon ";
    line += which;
    ICONINFO parts{};
    if (icon == nullptr || !GetIconInfo(icon, &parts)) return line + '\n';
    // The copies of the icon's two bitmaps that GetIconInfo makes are the caller's.
    const OwnedBitmap colourBitmap(parts.hbmColor);
    const OwnedBitmap maskBitmap(parts.hbmMask);
    BITMAP colour{};
    if (colourBitmap && maskBitmap &&
        GetObjectW(colourBitmap.Get(), sizeof colour, &colour) == sizeof colour) {
        const std::vector<unsigned char> pixels =
            PixelsOf(colourBitmap.Get(), colour.bmWidth, colour.bmHeight);
        const std::vector<unsigned char> mask =
            PixelsOf(maskBitmap.Get(), colour.bmWidth, colour.bmHeight);
        line += Line("", {colour.bmWidth, colour.bmHeight});
        line.back() = ' ';
        char hex[3];
        for (unsigned char byte : pixels) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            line += hex;
        }
        line += ' ';
        for (std::size_t at = 0; at < mask.size(); at += 4) line += mask[at] != 0 ? '1' : '0';
    }
    return line + '\n';
}

struct ChildrenOf {
    HWND parent;
    std::string lines;
};

BOOL CALLBACK DescribeChild(HWND child, LPARAM into) {
    auto& children = *reinterpret_cast<ChildrenOf*>(into);
    if (GetParent(child) != children.parent) return TRUE;
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    char narrow[64] = {};
    WideCharToMultiByte(CP_UTF8, 0, name, -1, narrow, sizeof narrow, nullptr, nullptr);
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, children.parent, reinterpret_cast<POINT*>(&place), 2);
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    if (handle == nullptr || GetObjectW(handle, sizeof font, &font) != sizeof font)
        font.lfHeight = 0;
    children.lines += std::string("control ") + narrow +
                      Line("", {place.left, place.top, place.right - place.left,
                                place.bottom - place.top, font.lfHeight});
    return TRUE;
}

// What the window shows at the given resolution.
void Report(HWND window, int dpi, const RECT* suggested, const wchar_t* reference) {
    std::string state = Line("state", {dpi});
    if (suggested != nullptr)
        state +=
            Line("suggested", {suggested->left, suggested->top, suggested->right - suggested->left,
                               suggested->bottom - suggested->top});
    RECT outer{};
    GetWindowRect(window, &outer);
    state +=
        Line("window", {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top});
    RECT client{};
    GetClientRect(window, &client);
    state += Line("client", {client.right, client.bottom});
    ChildrenOf children{window, {}};
    EnumChildWindows(window, &DescribeChild, reinterpret_cast<LPARAM>(&children));
    state += children.lines;
    // The system's own icon sizes: at the start, at the resolution the whole system runs at; after
    // a move, at the new one, which only the function of Windows 10 knows.
    using MetricForDpi = int(WINAPI*)(int, UINT);
    const auto metricForDpi = Lookup<MetricForDpi>("GetSystemMetricsForDpi");
    const int largeSize = suggested == nullptr || metricForDpi == nullptr
                              ? GetSystemMetrics(SM_CXICON)
                              : metricForDpi(SM_CXICON, static_cast<UINT>(dpi));
    const int smallSize = suggested == nullptr || metricForDpi == nullptr
                              ? GetSystemMetrics(SM_CXSMICON)
                              : metricForDpi(SM_CXSMICON, static_cast<UINT>(dpi));
    state += Line("icon-sizes", {largeSize, smallSize});
    state +=
        IconLine("big", reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)));
    state +=
        IconLine("small", reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)));
    const OwnedIcon referenceIcon(static_cast<HICON>(
        LoadImageW(nullptr, reference, IMAGE_ICON, smallSize, smallSize, LR_LOADFROMFILE)));
    state += IconLine("reference-small", referenceIcon.Get());
    Append(state + "end\n");
}

int SystemDpi() {
    const BorrowedDc screen(nullptr, BorrowedDc::Covering::Client);
    return GetDeviceCaps(screen.Dc(), LOGPIXELSY);
}

// The command line's argument at `index` (0 is the program), or nothing.
std::wstring Argument(int index) {
    struct LocalFreeing {
        void operator()(wchar_t** block) const { LocalFree(block); }
    };
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreeing> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments || index >= count) return {};
    return arguments.get()[index];
}

// The resolutions the test wants the window moved to, once it has put them down.
std::optional<std::vector<int>> WantedMoves() {
    const OwnedKernelHandle file =
        OwnedFile(CreateFileW(BesideProgram(L"moves.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    char text[256] = {};
    DWORD read = 0;
    ReadFile(file.Get(), text, sizeof text - 1, &read, nullptr);
    std::vector<int> moves;
    for (char* at = text; *at != '\0';) {
        char* end = nullptr;
        const long dpi = std::strtol(at, &end, 10);
        if (end == at) break;
        if (dpi > 0) moves.push_back(static_cast<int>(dpi));
        at = end;
    }
    return moves;
}

void CALLBACK MoveWhenAsked(HWND window, UINT, UINT_PTR timer, DWORD) {
    const std::optional<std::vector<int>> moves = WantedMoves();
    if (!moves) return;
    KillTimer(window, timer);
    const std::wstring reference = Argument(1);
    int dpi = SystemDpi();
    int step = 0;
    for (const int newDpi : *moves) {
        ++step;
        // As Windows suggests it: the client area as it is now, scaled by the ratio of the
        // resolutions, in the frame the window has (Wine draws every frame at the system's
        // resolution), elsewhere on the screen.
        RECT outer{};
        RECT client{};
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        const int frameWidth = (outer.right - outer.left) - client.right;
        const int frameHeight = (outer.bottom - outer.top) - client.bottom;
        const int left = 40 * step;
        const int top = 30 * step;
        RECT suggested{left, top, left + MulDiv(client.right, newDpi, dpi) + frameWidth,
                       top + MulDiv(client.bottom, newDpi, dpi) + frameHeight};
        const RECT handed = suggested;
        SendMessageW(window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(newDpi, newDpi),
                     reinterpret_cast<LPARAM>(&suggested));
        UpdateWindow(window);
        dpi = newDpi;
        Report(window, dpi, &handed, reference.c_str());
    }
}

bool OpenAndAwaitMoves(lingxi::win32::MainWindow& opened) {
    if (!opened.Open()) return false;
    HWND window = GetParent(opened.AskButton().Handle());
    // Painted once at the resolution it started at, before any move.
    UpdateWindow(window);
    Report(window, SystemDpi(), nullptr, Argument(1).c_str());
    // Looks for the test's request now and then, from the event loop.
    SetTimer(window, 1, 20, &MoveWhenAsked);
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    lingxi::win32::ProgramState state;
    const int exitCode = lingxi::win32::ProgramMain(
        state, instance,
        lingxi::win32::StartRoutines{
            .startUpHook = StartUpHook, .exitHook = ExitHook, .openWindow = OpenAndAwaitMoves});
    return lingxi::win32::ShutDown(state, exitCode);
}
