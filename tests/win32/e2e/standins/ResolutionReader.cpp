// Prints what the window system knows of lingxi's main window, as a program beside it on the same
// desktop reads it with the system's own functions: "dpi N" (the resolution the window is drawn
// for), "cursor N" (the system's cursor size at that resolution), "face R G B" (the system's
// face colour of buttons and dialogs), "icon-sizes L S" (the system's large and small icon sizes
// at the resolution), "client W
// H", a "control CLASS LEFT TOP WIDTH HEIGHT" line for each child window in its parent's client
// area, and "manifest" followed by the application manifest of the executable named as the
// argument, read from its resources. Exits 1 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string ToUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(size) - 1);
    return bytes;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM parent) {
    if (GetParent(child) != reinterpret_cast<HWND>(parent)) return TRUE;
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&place), 2);
    std::printf("control %s %ld %ld %ld %ld\n", ToUtf8(name).c_str(), place.left, place.top,
                place.right - place.left, place.bottom - place.top);
    return TRUE;
}

void PrintManifest(const wchar_t* program) {
    HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(module, found);
    const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
    if (bytes != nullptr) {
        std::printf("manifest\n");
        std::fwrite(bytes, 1, SizeofResource(module, found), stdout);
        std::printf("\n");
    }
    FreeLibrary(module);
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    HWND window = FindWindowW(L"LingxiMainWindow", nullptr);
    if (window == nullptr) return 1;
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    using DpiForWindow = UINT(WINAPI*)(HWND);
    using MetricForDpi = int(WINAPI*)(int, UINT);
    const FARPROC foundDpi = GetProcAddress(user, "GetDpiForWindow");
    const FARPROC foundMetric = GetProcAddress(user, "GetSystemMetricsForDpi");
    if (foundDpi == nullptr || foundMetric == nullptr) return 1;
    DpiForWindow dpiForWindow = nullptr;
    MetricForDpi metricForDpi = nullptr;
    std::memcpy(&dpiForWindow, &foundDpi, sizeof foundDpi);
    std::memcpy(&metricForDpi, &foundMetric, sizeof foundMetric);
    const UINT dpi = dpiForWindow(window);
    std::printf("dpi %u\n", dpi);
    std::printf("cursor %d\n", metricForDpi(SM_CXCURSOR, dpi));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::printf("face %d %d %d\n", GetRValue(face), GetGValue(face), GetBValue(face));
    std::printf("icon-sizes %d %d\n", metricForDpi(SM_CXICON, dpi), metricForDpi(SM_CXSMICON, dpi));
    RECT client{};
    GetClientRect(window, &client);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    EnumChildWindows(window, &PrintChild, reinterpret_cast<LPARAM>(window));
    if (argumentCount == 2) PrintManifest(arguments[1]);
    std::fflush(stdout);
    return 0;
}
