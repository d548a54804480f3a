#include "FirstPaint.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Waiting.h"

namespace lingxi::e2e {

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
