#pragma once

#include <windows.h>

#include "Scale.h"

namespace lingxi::win32 {

// What the window system says of the screen's resolution, through the functions of Windows 8.1
// and 10 where they exist and the system-wide resolution of Windows 7 where they do not. The
// newer functions are looked up in user32 when this is made, so the program starts on Windows 7.
class ScreenResolution {
  public:
    // Sent to a window that moved to a screen of another resolution: the new resolution in the
    // low word of wParam, the suggested outer rectangle at lParam.
    static constexpr UINT ChangedMessage = 0x02E0;

    ScreenResolution();

    // The resolution the window is drawn for: its monitor's on Windows 10, else the system's.
    Scale OfWindow(HWND window) const;
    // The resolution of the whole system, as Windows 7 knows it.
    static Scale OfSystem();

    // The outer size of a window of the given styles around a client area of the given size,
    // with the frame the system draws at the given resolution.
    SIZE OuterSize(SIZE client, DWORD style, DWORD extendedStyle, Scale scale) const;
    // A system metric (SM_CXICON, SM_CXCURSOR, ...) at the given resolution. Windows 7 knows
    // each at its system resolution only; there the 96-DPI value is scaled by the rule.
    int Metric(int index, Scale scale) const;

  private:
    using DpiForWindow = UINT(WINAPI*)(HWND);
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    using MetricForDpi = int(WINAPI*)(int, UINT);

    DpiForWindow dpiForWindow_ = nullptr;
    AdjustForDpi adjustForDpi_ = nullptr;
    MetricForDpi metricForDpi_ = nullptr;
};

}  // namespace lingxi::win32
