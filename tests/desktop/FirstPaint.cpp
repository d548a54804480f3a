#include "FirstPaint.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Waiting.h"

namespace lingxi::e2e {

WindowId AwaitWindowTitled(XConnection& x, ChildProcess& program, const std::string& title,
                           const std::filesystem::path& errorFile) {
    WindowId window = 0;
    const bool appeared = WaitUntil(
        [&] {
            for (WindowId candidate : x.Clients())
                if (x.Title(candidate) == title) window = candidate;
            return window != 0 || !program.IsRunning();
        },
        StartLimit);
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

Rect AwaitFirstPaint(XConnection& x, WindowId window, std::chrono::milliseconds calm) {
    const bool shown = WaitUntil([&] {
        return x.IsShown(window) && x.ActiveWindow() == window &&
               x.FrameOnScreen(window).has_value();
    });
    if (!shown) throw std::runtime_error("the window was not shown and activated");
    const Rect client = *x.ClientOnScreen(window);
    std::optional<Picture> previous;
    auto unchangedSince = std::chrono::steady_clock::now();
    const bool settled = WaitUntil([&] {
        Picture now = x.Grab(client);
        const auto moment = std::chrono::steady_clock::now();
        if (!previous || !(*previous == now) || CountColours(now) < 2) unchangedSince = moment;
        previous = std::move(now);
        return moment - unchangedSince >= calm;
    });
    if (!settled) throw std::runtime_error("the window kept changing");
    return client;
}

}  // namespace lingxi::e2e
