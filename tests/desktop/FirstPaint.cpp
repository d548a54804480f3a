/*
 * Waits for a started program's window to be listed, shown, activated and painted, by polling the
 * window manager's client list and grabbing the client area from the screen. AwaitWindowTitled
 * comes first and gives the window. Either AwaitFirstPaint overload then waits for it to be shown
 * and for its pixels to settle, and returns the client rectangle for later grabs.
 * ShowsBothBoxesInTheirColours is one test of a grabbed picture that the first overload can be
 * given.
 */
#include "FirstPaint.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "ProgramWindow.h"
#include "ScaledLayout.h"
#include "Waiting.h"

namespace lingxi::e2e {

WindowId AwaitWindowTitled(XConnection& x, ChildProcess& program, const std::string& title,
                           const std::filesystem::path& errorFile) {
    WindowId window = 0;
    const bool appeared = WaitUntil(
        [&] {
            // When several windows share the title, the last one listed wins.
            for (WindowId candidate : x.Clients())
                if (x.Title(candidate) == title) window = candidate;
            // The wait also stops once the program has ended, so a crash at start is reported
            // without waiting out StartLimit.
            return window != 0 || !program.IsRunning();
        },
        StartLimit);
    // Checked before the missing-window case, so an ended program is reported by its exit code or
    // signal even when its window did appear.
    if (const std::optional<Ending> ending = program.AwaitEnd(std::chrono::milliseconds(0)))
        throw std::runtime_error("the program ended at start, " +
                                 (ending->exited ? "exit code " + std::to_string(ending->code)
                                                 : "signal " + std::to_string(ending->signal)));
    if (!appeared) {
        std::string titles;
        for (WindowId candidate : x.Clients()) titles += " \"" + x.Title(candidate) + "\"";
        std::ifstream errors(errorFile);
        const std::string written(std::istreambuf_iterator<char>(errors), {});
        throw std::runtime_error("no window titled " + title + "; the window manager lists" +
                                 (titles.empty() ? std::string(" none") : titles) +
                                 "; the program wrote: " + written);
    }
    return window;
}

namespace {

// Waits until `window` is shown, active and framed; its client area on the screen.
Rect AwaitShown(XConnection& x, WindowId window) {
    const bool shown = WaitUntil([&] {
        return x.IsShown(window) && x.ActiveWindow() == window &&
               x.FrameOnScreen(window).has_value();
    });
    if (!shown) throw std::runtime_error("the window was not shown and activated");
    return *x.ClientOnScreen(window);
}

}  // namespace

bool ShowsBothBoxesInTheirColours(const Picture& client) {
    // Inside the boxes' sunken edges of 2 pixels, at the scale drawn.
    const int dpi = (client.Width() * BaseDpi + BaseClientWidth / 2) / BaseClientWidth;
    const int edge = ScaledLength(2, dpi);
    const struct {
        Rect box;
        Rgb colour;
    } boxes[] = {{FirstBox, Green}, {SecondBox, Red}};
    for (const auto& [box, colour] : boxes) {
        const Rect inside = Inset(ScaledRect(box, dpi), edge);
        // A picture too small to hold the scaled box fails here rather than being read outside its
        // bounds.
        if (inside.x + inside.width > client.Width() || inside.y + inside.height > client.Height())
            return false;
        for (int y = inside.y; y < inside.y + inside.height; ++y)
            for (int x = inside.x; x < inside.x + inside.width; ++x)
                if (!(client.At(x, y) == colour)) return false;
    }
    return true;
}

Rect AwaitFirstPaint(XConnection& x, WindowId window,
                     const std::function<bool(const Picture&)>& painted) {
    const Rect client = AwaitShown(x, window);
    std::optional<Picture> previous;
    const bool done = WaitUntil(
        [&] {
            Picture now = x.Grab(client);
            // previous keeps a grab only if painted accepted it, so done needs two grabs in a row
            // that are both painted and identical; a grab that is not painted starts the count
            // again.
            const bool same = previous && *previous == now;
            previous.reset();
            if (painted(now)) previous = std::move(now);
            return same && previous.has_value();
        },
        StartLimit);
    if (!done) throw std::runtime_error("the window never showed its first paint");
    return client;
}

Rect AwaitFirstPaint(XConnection& x, WindowId window, std::chrono::milliseconds calm) {
    const Rect client = AwaitShown(x, window);
    std::optional<Picture> previous;
    auto unchangedSince = std::chrono::steady_clock::now();
    const bool settled = WaitUntil([&] {
        Picture now = x.Grab(client);
        const auto moment = std::chrono::steady_clock::now();
        // The calm timer restarts on the first grab, on any change, and while the picture has
        // fewer than two colours, so a blank window never counts as settled.
        if (!previous || !(*previous == now) || CountColours(now) < 2) unchangedSince = moment;
        previous = std::move(now);
        // Settled once no restart has happened for calm, measured between grabs rather than by
        // counting them.
        return moment - unchangedSince >= calm;
    });
    if (!settled) throw std::runtime_error("the window kept changing");
    return client;
}

}  // namespace lingxi::e2e
