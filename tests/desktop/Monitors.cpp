#include "Monitors.h"

#include <stdexcept>

#include "ChildProcess.h"
#include "Waiting.h"

namespace lingxi::e2e {

namespace {

// A monitor's physical size as at 96 dots per inch, in millimetres.
int Millimetres(int pixels) {
    return pixels * 254 / 960;
}

// xrandr's monitor geometry: width/mm x height/mm + x + y.
std::string Geometry(const Rect& place) {
    return std::to_string(place.width) + "/" + std::to_string(Millimetres(place.width)) + "x" +
           std::to_string(place.height) + "/" + std::to_string(Millimetres(place.height)) + "+" +
           std::to_string(place.x) + "+" + std::to_string(place.y);
}

}  // namespace

void SetMonitors(const std::string& displayName, const std::vector<Monitor>& monitors,
                 const std::filesystem::path& logFolder) {
    for (const Monitor& monitor : monitors) {
        // A star before the name makes the monitor the primary one. The primary monitor shows
        // through the virtual server's one output ("screen"), which then makes no monitor of its
        // own as large as the whole screen; the others through none, as the server has no more.
        ChildProcess xrandr(ChildProcess::Options{
            .arguments = {"xrandr", "--setmonitor", (monitor.primary ? "*" : "") + monitor.name,
                          Geometry(monitor.place), monitor.primary ? "screen" : "none"},
            .environment = {"DISPLAY=" + displayName, "PATH=/usr/bin:/bin"},
            .outputPath = (logFolder / "xrandr.log").string(),
            .errorPath = (logFolder / "xrandr.log").string(),
        });
        const std::optional<Ending> ending = xrandr.AwaitEnd(PatientLimit);
        if (!ending || !ending->exited || ending->code != 0)
            throw std::runtime_error("xrandr did not set the monitor " + monitor.name);
    }
}

}  // namespace lingxi::e2e
