/*
 * Opens a connection of its own to the X display, gets the requested colour from the default
 * colormap, and maps an override-redirect window with that background over the given screen
 * rectangle; closing the connection in the destructor takes the window away.
 */
#include "CoveringWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace lingxi::e2e {

CoveringWindow::CoveringWindow(const std::string& displayName, const Rect& onScreen, Rgb colour) {
    display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) throw std::runtime_error("cannot open display " + displayName);
    XColor wanted{};
    // Scales each 8-bit channel to X's 16-bit range: 255 * 257 = 65535, and 0 stays 0.
    wanted.red = static_cast<unsigned short>(colour.red * 257);
    wanted.green = static_cast<unsigned short>(colour.green * 257);
    wanted.blue = static_cast<unsigned short>(colour.blue * 257);
    // The connection is closed here because a constructor that throws never reaches the
    // destructor.
    if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &wanted)) {
        XCloseDisplay(display);
        throw std::runtime_error("cannot have the covering colour");
    }
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = wanted.pixel;
    const Window window = XCreateWindow(
        display, DefaultRootWindow(display), onScreen.x, onScreen.y,
        static_cast<unsigned>(onScreen.width), static_cast<unsigned>(onScreen.height), 0,
        CopyFromParent, InputOutput, nullptr, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, window);
    // XSync sends the create and map requests and waits until the server has processed them before
    // the constructor returns.
    XSync(display, False);
}

// Closing the connection destroys its window.
CoveringWindow::~CoveringWindow() {
    XCloseDisplay(display);
}

}  // namespace lingxi::e2e
