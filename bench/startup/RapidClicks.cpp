#include "RapidClicks.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace lingxi::bench {

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Input sent in batches, so that the program is never flooded with more than it would get
// from a very quick hand and the server's queue stays short.
constexpr int ClicksPerBatch = 10;
constexpr auto BatchPause = std::chrono::milliseconds(2);

}  // namespace

void ClickRepeatedly(const std::string& displayName, int x, int y, int count) {
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    if (display == nullptr) throw std::runtime_error("cannot open display " + displayName);
    const int screen = DefaultScreen(display.get());
    XTestFakeMotionEvent(display.get(), screen, x, y, CurrentTime);
    for (int click = 0; click < count; ++click) {
        XTestFakeButtonEvent(display.get(), Button1, True, CurrentTime);
        XTestFakeButtonEvent(display.get(), Button1, False, CurrentTime);
        if ((click + 1) % ClicksPerBatch == 0) {
            XSync(display.get(), False);
            std::this_thread::sleep_for(BatchPause);
        }
    }
    XTestFakeMotionEvent(display.get(), screen, 0, 0, CurrentTime);
    XSync(display.get(), False);
}

}  // namespace lingxi::bench
