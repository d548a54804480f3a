// Prints the monitors of the desktop as a program of the session sees them with the system's own
// functions (EnumDisplayMonitors, GetMonitorInfoW), one line each:
//   monitor LEFT TOP WIDTH HEIGHT PRIMARY
// in the system's coordinates, whose origin is the primary monitor's top-left corner; PRIMARY is 1
// for the primary monitor, else 0. Exits 1 when a monitor's information cannot be read.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM unreadable) {
    MONITORINFO information{};
    information.cbSize = sizeof information;
    if (!GetMonitorInfoW(monitor, &information)) {
        *reinterpret_cast<bool*>(unreadable) = true;
        return FALSE;
    }
    const RECT& place = information.rcMonitor;
    std::printf("monitor %ld %ld %ld %ld %d\n", place.left, place.top, place.right - place.left,
                place.bottom - place.top,
                (information.dwFlags & MONITORINFOF_PRIMARY) != 0 ? 1 : 0);
    return TRUE;
}

}  // namespace

int wmain() {
    bool unreadable = false;
    if (!EnumDisplayMonitors(nullptr, nullptr, &PrintMonitor,
                             reinterpret_cast<LPARAM>(&unreadable)) ||
        unreadable)
        return 1;
    std::fflush(stdout);
    return 0;
}
