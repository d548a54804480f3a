/*
 * Answers resolution questions through the per-DPI functions of user32 when they exist, and
 * otherwise through the system-wide resolution. Each function is looked up once, in the
 * constructor, and each query falls back on its own when its function is absent or gives no
 * answer.
 */
#include "ScreenResolution.h"

#include <bit>

namespace lingxi::win32 {

namespace {

// Gives null for a missing module or export, so each caller can take its fallback.
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    const FARPROC found = GetProcAddress(module, name);
    return found == nullptr ? nullptr : std::bit_cast<Function>(found);
}

}  // namespace

ScreenResolution::ScreenResolution() {
    // user32 is loaded for the whole run of any program with a window.
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    dpiForWindow_ = Lookup<DpiForWindow>(user, "GetDpiForWindow");
    adjustForDpi_ = Lookup<AdjustForDpi>(user, "AdjustWindowRectExForDpi");
    metricForDpi_ = Lookup<MetricForDpi>(user, "GetSystemMetricsForDpi");
}

Scale ScreenResolution::OfSystem() {
    const HDC screen = GetDC(nullptr);
    // Without a screen DC the default Scale stands in.
    if (screen == nullptr) return Scale{};
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return Scale(dpi);
}

Scale ScreenResolution::OfWindow(HWND window) const {
    if (dpiForWindow_ != nullptr && window != nullptr) {
        const UINT dpi = dpiForWindow_(window);
        // A zero from GetDpiForWindow, as for a bad handle, falls back to the system resolution.
        if (dpi != 0) return Scale(static_cast<int>(dpi));
    }
    return OfSystem();
}

SIZE ScreenResolution::OuterSize(SIZE client, DWORD style, DWORD extendedStyle, Scale scale) const {
    RECT outer{0, 0, client.cx, client.cy};
    const bool adjusted =
        adjustForDpi_ != nullptr
            ? adjustForDpi_(&outer, style, FALSE, extendedStyle, static_cast<UINT>(scale.Dpi()))
            : AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    // If adjusting fails, the client size is returned as the outer size.
    if (!adjusted) return client;
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

int ScreenResolution::Metric(int index, Scale scale) const {
    if (metricForDpi_ != nullptr) {
        const int metric = metricForDpi_(index, static_cast<UINT>(scale.Dpi()));
        // A non-positive answer from the per-DPI function falls back to the scaled system metric.
        if (metric > 0) return metric;
    }
    const Scale system = OfSystem();
    const int metric = GetSystemMetrics(index);
    // An example: a 48-pixel metric at 144 DPI gives MulDiv(48, 96, 144) = 32, which the wanted
    // scale then turns into its own size.
    if (scale == system) return metric;
    // Back to 96 DPI by the system's resolution, then up by the wanted one.
    return scale.Of(MulDiv(metric, Scale::BaseDpi, system.Dpi()));
}

}  // namespace lingxi::win32
