// The floor the Windows program's start-up is measured against: the least a Win32 program does
// to show a window of the same client size and frame, in one colour, with one push button where
// the program has its ask button.
#include <windows.h>

namespace {

constexpr int ClientWidth = 268;
constexpr int ClientHeight = 239;
constexpr COLORREF Fill = RGB(0x3C, 0x78, 0xB4);
constexpr DWORD FrameStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_DLGFRAME | WS_CLIPCHILDREN;

// Ends the message loop when the window closes; the class brush paints the client area.
LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The fill brush, owned for the program's run.
class FillBrush {
  public:
    FillBrush() : brush(CreateSolidBrush(Fill)) {}
    ~FillBrush() { DeleteObject(brush); }
    FillBrush(const FillBrush&) = delete;
    FillBrush& operator=(const FillBrush&) = delete;
    HBRUSH Get() const { return brush; }

  private:
    HBRUSH brush;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const FillBrush fill;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FloorProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = fill.Get();
    windowClass.lpszClassName = L"LingxiFloor";
    if (RegisterClassExW(&windowClass) == 0) return -1;

    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&outer, FrameStyle, FALSE, 0);
    const HWND window = CreateWindowExW(
        0, windowClass.lpszClassName, L"Floor", FrameStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return -1;
    CreateWindowExW(0, L"BUTTON", L"Ask", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 184, 8, 75, 65,
                    window, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
