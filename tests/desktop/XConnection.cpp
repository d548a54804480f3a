/*
 * Drives and inspects a test's X display through Xlib, XTest and XFIXES. The constructor opens the
 * display and makes four hidden helper windows that later calls depend on: a clipboard requestor
 * and owner, a window for asking the window manager, and a window for reading the server clock.
 * Reads come from window properties and from screen images. Faked input goes through SendInput,
 * which syncs and paces each step. Presses wait in AwaitWindowManager until the window manager has
 * passed them on. ClipboardAfter waits for a new clipboard owner and then converts its text.
 * OfferClipboardDuring takes the clipboard and answers requests for it.
 */
#include "XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "VirtualDesktop.h"
#include "Waiting.h"

namespace lingxi::e2e {

namespace {

// A window may vanish between two requests (the tests close it on purpose); Xlib's default
// reaction to the resulting error would end the whole test program.
int IgnoreError(Display*, XErrorEvent*) {
    // The error is dropped. Callers then see the failure only through their own return values,
    // such as zero from XGetWindowAttributes or XQueryTree, or null from XGetImage.
    return 0;
}

// The pause after each synced step of SendInput.
constexpr auto InputPace = std::chrono::milliseconds(15);
// The pause between the clicks of ClickInTurn, which syncs once per click rather than once per
// event.
constexpr auto ClickPace = std::chrono::milliseconds(4);
// In a double click, each event waits this long on the server's clock after the one before it:
// events of one millisecond are not all taken, and a loaded server runs its timers late.
constexpr unsigned long ServerStep = 20;

// Lets unique_ptr release memory that Xlib allocated, and tolerates null.
struct XFreeDeleter {
    void operator()(void* data) const {
        if (data != nullptr) XFree(data);
    }
};

// XDestroyImage frees both the image structure and its pixel data.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// Where one colour channel lies in a pixel value, worked out once for a whole image.
class ChannelLayout {
  public:
    // The shift is the count of trailing zero bits, and the maximum is the mask shifted down. A
    // 5-bit red mask 0xF800 gives shift 11 and maximum 31. A zero mask gives maximum 0, so Of
    // returns 0.
    explicit ChannelLayout(unsigned long mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), maximum_(mask >> shift_) {}

    std::uint8_t Of(unsigned long pixel) const {
        if (maximum_ == 0) return 0;
        const unsigned long value = (pixel & mask_) >> shift_;
        // Widens narrower channels to 0..255: a 5-bit value of 16 gives 16*255/31 = 131.
        return static_cast<std::uint8_t>(maximum_ == 255 ? value : value * 255 / maximum_);
    }

  private:
    unsigned long mask_;
    int shift_;
    unsigned long maximum_;
};

// Whether the image holds what a server on the same machine gives: 8-bit red, green and blue in
// 32-bit pixels in this machine's byte order. Such pixels are read straight from the rows: the
// benchmarks read the screen while the programs they time are starting, and should take as
// little of the machine as they can.
bool IsPlainTrueColour(const XImage& image) {
    // Xlib names the image's byte order with LSBFirst or MSBFirst. This is the one that matches
    // reading a 32-bit integer straight from memory here.
    constexpr int NativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == NativeOrder &&
           image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

}  // namespace

// The error handler is installed right after opening, so that every later request on this
// connection runs under it.
XConnection::XConnection(const std::string& displayName) {
    display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) throw std::runtime_error("cannot open display " + displayName);
    XSetErrorHandler(IgnoreError);
    // Each helper is an unmapped 1x1 window on the root, never shown. It serves only as a target
    // for properties, selections and events.
    clipboardRequestor =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    clipboardOwner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    windowManagerAsker =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // PropertyNotify on this window carries the window manager's answer in AwaitWindowManager.
    XSelectInput(display, windowManagerAsker, PropertyChangeMask);
    serverClock = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // PropertyNotify on this window carries the server's timestamps for ServerTime.
    XSelectInput(display, serverClock, PropertyChangeMask);
    int fixesEvents = 0;
    int fixesErrors = 0;
    if (!XFixesQueryExtension(display, &fixesEvents, &fixesErrors))
        throw std::runtime_error("the X server lacks the XFIXES extension");
    // XFIXES numbers its events from a base the server assigns, so the selection-owner event code
    // is that base plus XFixesSelectionNotify. ClipboardAfter filters on this code.
    selectionTaken = fixesEvents + XFixesSelectionNotify;
    // From here on, every change of the CLIPBOARD owner is queued as an event for this connection.
    XFixesSelectSelectionInput(display, clipboardRequestor, Atom("CLIPBOARD"),
                               XFixesSetSelectionOwnerNotifyMask);
}

// Closing the connection also destroys the helper windows it created.
XConnection::~XConnection() {
    XCloseDisplay(display);
}

std::string XConnection::DisplayName() const {
    return DisplayString(display);
}

// With only_if_exists False, the server creates an atom for a new name, so every name gets a
// number.
unsigned long XConnection::Atom(const char* name) {
    return XInternAtom(display, name, False);
}

// Reads at most 1024 32-bit items of any type. A missing property, a failed request or any format
// other than 32 all give an empty vector, which callers treat as absent.
std::vector<unsigned long> XConnection::NumberProperty(WindowId window, const char* name) {
    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    if (XGetWindowProperty(display, window, Atom(name), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &raw) != Success)
        return {};
    const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
    if (data == nullptr || format != 32) return {};
    // Xlib hands 32-bit items out as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data.get());
    return std::vector<unsigned long>(items, items + count);
}

// The window manager's check window is named on the root. An empty or zero entry counts as no
// window manager.
bool XConnection::HasWindowManager() {
    const std::vector<unsigned long> check =
        NumberProperty(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && check.front() != 0;
}

// The root's direct children, kept only if viewable. With a reparenting window manager these are
// frames, not the clients inside them.
std::vector<WindowId> XConnection::ShownTopWindows() {
    std::vector<WindowId> shown;
    for (WindowId window : TopWindows())
        if (IsShown(window)) shown.push_back(window);
    return shown;
}

bool XConnection::KeyboardGrabbedByAnother() {
    // Asked with a time an hour ahead of the server's clock, the grab is refused for that time
    // if nobody holds the keyboard, so the question never takes the keyboard for a moment from
    // a program about to grab it; the grab of another is reported first.
    constexpr unsigned long Hour = 3'600'000;
    const std::optional<unsigned long> now = ServerTime();
    // Without a server time the question cannot be asked safely, so it is answered "no".
    if (!now) return false;
    const int result = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                     GrabModeAsync, *now + Hour);
    // If the grab was granted anyway, it is released at once.
    if (result == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
    // The release is queued until now. Syncing makes sure it is processed before anyone else tries
    // to grab.
    XSync(display, False);
    return result == AlreadyGrabbed;
}

std::optional<unsigned long> XConnection::ServerTime() {
    // The time of a property's change, made now on a window of our own.
    const ::Atom clock = Atom("LINGXI_E2E_CLOCK");
    // Appending zero items leaves the value unchanged but still makes the server send
    // PropertyNotify stamped with its current time.
    XChangeProperty(display, serverClock, clock, Atom("INTEGER"), 32, PropModeAppend, nullptr, 0);
    XFlush(display);
    XEvent event{};
    const bool changed = WaitUntil([&] {
        // Drains this window's PropertyNotify events and skips those for other atoms. Returns
        // nullopt if none arrives within PatientLimit.
        while (XCheckTypedWindowEvent(display, serverClock, PropertyNotify, &event) != 0)
            if (event.xproperty.atom == clock) return true;
        return false;
    });
    if (!changed) return std::nullopt;
    return event.xproperty.time;
}

// The window manager's list of managed clients. It is empty when no window manager runs.
std::vector<WindowId> XConnection::Clients() {
    return NumberProperty(DefaultRootWindow(display), "_NET_CLIENT_LIST");
}

// Returns the root's children in stacking order, from bottom to top, or an empty list if the query
// fails.
std::vector<WindowId> XConnection::TopWindows() {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    std::vector<WindowId> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return windows;
    windows.assign(children, children + count);
    if (children != nullptr) XFree(children);
    return windows;
}

// Returns 0 when no window is active or no window manager publishes one.
WindowId XConnection::ActiveWindow() {
    const std::vector<unsigned long> active =
        NumberProperty(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

// Reads only _NET_WM_NAME of type UTF8_STRING, up to 1024 four-byte units (4096 bytes). A window
// that lacks it gets an empty title, even if it has WM_NAME.
std::string XConnection::Title(WindowId window) {
    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    if (XGetWindowProperty(display, window, Atom("_NET_WM_NAME"), 0, 1024, False,
                           Atom("UTF8_STRING"), &type, &format, &count, &remaining,
                           &raw) != Success)
        return {};
    const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
    if (data == nullptr || format != 8) return {};
    return std::string(reinterpret_cast<const char*>(data.get()), count);
}

// Taken from _NET_WM_PID, which the program itself sets. Returns nullopt when the property is
// absent.
std::optional<long> XConnection::ProcessId(WindowId window) {
    const std::vector<unsigned long> pid = NumberProperty(window, "_NET_WM_PID");
    if (pid.empty()) return std::nullopt;
    return static_cast<long>(pid.front());
}

// Viewable means mapped together with all its ancestors. A window that has vanished gives false.
bool XConnection::IsShown(WindowId window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

bool XConnection::HasState(WindowId window, const char* state) {
    return std::ranges::count(NumberProperty(window, "_NET_WM_STATE"), Atom(state)) > 0;
}

// Translates the window's origin into root coordinates. The size is the inside size, without any
// border.
std::optional<Rect> XConnection::ClientOnScreen(WindowId window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Rect{x, y, attributes.width, attributes.height};
}

// Adds the window manager's frame extents around the client. A client at (100,50), 268x239, with
// extents 1, 1, 22, 4 gives the frame (99,28), 270x265. Without the property, as on an unmanaged
// desktop, the result is nullopt.
std::optional<Rect> XConnection::FrameOnScreen(WindowId window) {
    const std::optional<Rect> client = ClientOnScreen(window);
    // left, right, top, bottom
    const std::vector<unsigned long> extents = NumberProperty(window, "_NET_FRAME_EXTENTS");
    if (!client || extents.size() != 4) return std::nullopt;
    const auto left = static_cast<int>(extents[0]);
    const auto right = static_cast<int>(extents[1]);
    const auto top = static_cast<int>(extents[2]);
    const auto bottom = static_cast<int>(extents[3]);
    return Rect{client->x - left, client->y - top, client->width + left + right,
                client->height + top + bottom};
}

// Returns limits only when the window sets both a minimum and a maximum size.
std::optional<SizeLimits> XConnection::SizeLimitsOf(WindowId window) {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(display, window, &hints, &supplied) == 0) return std::nullopt;
    if ((hints.flags & PMinSize) == 0 || (hints.flags & PMaxSize) == 0) return std::nullopt;
    return SizeLimits{hints.min_width, hints.min_height, hints.max_width, hints.max_height};
}

// Walks the reparenting frame. The client's parent is the frame. The title bar is the largest
// viewable frame child lying wholly above the client. The button is the title bar's rightmost
// viewable child of at least 6x6 pixels. Client and frame parts share the frame's coordinates, so
// the comparisons are direct.
std::optional<Rect> XConnection::CloseButtonOnScreen(WindowId window) {
    const auto childrenOf = [this](Window parent, Window* grandParent) {
        Window root = 0;
        Window up = 0;
        Window* raw = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, parent, &root, &up, &raw, &count) == 0)
            return std::vector<Window>{};
        const std::unique_ptr<Window, XFreeDeleter> children(raw);
        if (grandParent != nullptr) *grandParent = up;
        return std::vector<Window>(raw, raw + count);
    };
    const auto viewableWithin = [this](Window child) -> std::optional<Rect> {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, child, &attributes) == 0 ||
            attributes.map_state != IsViewable)
            return std::nullopt;
        return Rect{attributes.x, attributes.y, attributes.width, attributes.height};
    };

    Window frame = 0;
    // Only the parent matters here; the list of the client's own children is dropped.
    childrenOf(window, &frame);
    const std::optional<Rect> client = viewableWithin(window);
    if (frame == 0 || !client) return std::nullopt;

    // The title bar: the largest part of the frame above the client.
    Window titleBar = 0;
    int largestArea = 0;
    for (Window part : childrenOf(frame, nullptr)) {
        const std::optional<Rect> place = viewableWithin(part);
        // A part counts as above the client only if its bottom edge is at or above the client's
        // top edge.
        if (!place || place->y + place->height > client->y) continue;
        if (place->width * place->height > largestArea) {
            largestArea = place->width * place->height;
            titleBar = part;
        }
    }
    if (titleBar == 0) return std::nullopt;

    // Buttons the window cannot use (maximise, for one of a fixed size) are left out of the
    // frame, but the close button stays, and the layout puts nothing after it.
    static_assert(std::string_view(TitleBarLayout).ends_with('C'));
    std::optional<Rect> rightmost;
    for (Window button : childrenOf(titleBar, nullptr)) {
        const std::optional<Rect> place = viewableWithin(button);
        // Pieces narrower or shorter than 6 pixels are passed over.
        if (place && place->width >= 6 && place->height >= 6 &&
            (!rightmost || place->x > rightmost->x))
            rightmost = place;
    }
    if (!rightmost) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Button positions are relative to the title bar, so they are translated to root coordinates
    // for clicking.
    XTranslateCoordinates(display, titleBar, DefaultRootWindow(display), rightmost->x, rightmost->y,
                          &x, &y, &child);
    return Rect{x, y, rightmost->width, rightmost->height};
}

// Reads the area from the root window, and so includes whatever lies on top. An area partly off
// the screen makes XGetImage fail, and the call throws.
Picture XConnection::Grab(const Rect& onScreen) {
    const std::unique_ptr<XImage, ImageDeleter> image(
        XGetImage(display, DefaultRootWindow(display), onScreen.x, onScreen.y,
                  static_cast<unsigned>(onScreen.width), static_cast<unsigned>(onScreen.height),
                  AllPlanes, ZPixmap));
    if (image == nullptr) throw std::runtime_error("cannot read the screen there");
    std::vector<Rgb> pixels(std::size_t(onScreen.width) * std::size_t(onScreen.height));
    Rgb* to = pixels.data();
    if (IsPlainTrueColour(*image)) {
        for (int y = 0; y < onScreen.height; ++y) {
            // Rows may be padded, so each row starts at a multiple of bytes_per_line rather than
            // of width*4.
            const char* row = image->data + std::ptrdiff_t(y) * image->bytes_per_line;
            for (int x = 0; x < onScreen.width; ++x, ++to) {
                std::uint32_t pixel = 0;
                // The copy reads a possibly unaligned pixel. In native order it comes out as
                // 0x00RRGGBB, which the shifts split up.
                std::memcpy(&pixel, row + std::ptrdiff_t(x) * 4, sizeof pixel);
                *to = {static_cast<std::uint8_t>(pixel >> 16),
                       static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)};
            }
        }
    } else {
        const ChannelLayout red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
        for (int y = 0; y < onScreen.height; ++y)
            for (int x = 0; x < onScreen.width; ++x, ++to) {
                // The slow path goes through XGetPixel, which handles any depth and byte order,
                // and then maps each channel through its mask.
                const unsigned long pixel = XGetPixel(image.get(), x, y);
                *to = {red.Of(pixel), green.Of(pixel), blue.Of(pixel)};
            }
    }
    return Picture(onScreen.width, onScreen.height, std::move(pixels));
}

void XConnection::SendInput(const std::function<void()>& fake) {
    fake();
    // Syncing makes the server process the faked event before the pause starts, so the pause
    // separates events on the server's clock.
    XSync(display, False);
    // Programs tell a held key from a repeated one by the times of the events, as a person
    // never presses and releases within the same millisecond.
    std::this_thread::sleep_for(InputPace);
}

// Returns at once without a window manager. Otherwise it asks for frame extents on the helper
// window. The answer arrives as a PropertyNotify of _NET_FRAME_EXTENTS, thanks to the mask set in
// the constructor. It throws after PatientLimit.
void XConnection::AwaitWindowManager() {
    if (!HasWindowManager()) return;
    // A window manager handles its events in order: once it has answered a request made after
    // the input, it has taken every press before it and passed it on to the client.
    const ::Atom extents = Atom("_NET_FRAME_EXTENTS");
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = windowManagerAsker;
    request.xclient.message_type = Atom("_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    // Requests meant for the window manager go to the root with the substructure masks, where the
    // window manager listens.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + PatientLimit;
    for (;;) {
        XEvent event{};
        while (XCheckTypedWindowEvent(display, windowManagerAsker, PropertyNotify, &event) != 0)
            if (event.xproperty.atom == extents) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("the window manager stopped answering");
        // Woken by the answer itself rather than by a time.
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

// Waiting after the press means a release sent next cannot overtake it on its way through the
// window manager.
void XConnection::PressButton(unsigned int button) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    AwaitWindowManager();
}

void XConnection::MovePointer(int x, int y) {
    SendInput([&] { XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime); });
}

// The move, the press and the release are each synced and paced by SendInput.
void XConnection::Click(int x, int y) {
    MovePointer(x, y);
    SendInput([&] { PressButton(Button1); });
    SendInput([&] { XTestFakeButtonEvent(display, Button1, False, CurrentTime); });
}

void XConnection::PressAndReleaseAt(const Point& press, const Point& release) {
    MovePointer(press.x, press.y);
    SendInput([&] { PressButton(Button1); });
    MovePointer(release.x, release.y);
    SendInput([&] { XTestFakeButtonEvent(display, Button1, False, CurrentTime); });
}

// Keys go down in the order given and come up in reverse, around one left click.
void XConnection::ClickHolding(int x, int y, const std::vector<KeySymbol>& keys) {
    MovePointer(x, y);
    for (KeySymbol key : keys)
        SendInput(
            [&] { XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime); });
    SendInput([&] { PressButton(Button1); });
    SendInput([&] { XTestFakeButtonEvent(display, Button1, False, CurrentTime); });
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        SendInput([&] {
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, *key), False, CurrentTime);
        });
}

// Each click is faked without InputPace and synced once, so a run of clicks stays fast.
void XConnection::ClickInTurn(const std::vector<Point>& places) {
    const int screen = DefaultScreen(display);
    for (const Point& place : places) {
        XTestFakeMotionEvent(display, screen, place.x, place.y, CurrentTime);
        PressButton(Button1);
        XTestFakeButtonEvent(display, Button1, False, CurrentTime);
        XSync(display, False);
        // Clicks stamped with the same millisecond of the server's clock are not all taken as
        // clicks; no hand is that fast.
        std::this_thread::sleep_for(ClickPace);
    }
}

void XConnection::DoubleClick(Point place) {
    DoubleClickWith(place, std::nullopt);
}

void XConnection::DoubleClickAroundKey(Point place, KeySymbol key) {
    DoubleClickWith(place, key);
}

// The XTest delay argument holds each event on the server's clock. Pointer motion goes at once;
// the clicks then land at +20, +40, +60 and +80 ms. With a key between, the key takes +60 and +80,
// and the second click +100 and +120.
void XConnection::DoubleClickWith(Point place, std::optional<KeySymbol> between) {
    XTestFakeMotionEvent(display, DefaultScreen(display), place.x, place.y, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, ServerStep);
    XTestFakeButtonEvent(display, Button1, False, ServerStep);
    if (between) {
        const unsigned int code = XKeysymToKeycode(display, *between);
        XTestFakeKeyEvent(display, code, True, ServerStep);
        XTestFakeKeyEvent(display, code, False, ServerStep);
    }
    XTestFakeButtonEvent(display, Button1, True, ServerStep);
    XTestFakeButtonEvent(display, Button1, False, ServerStep);
    // The window manager request is sent after the delayed events on the same connection, so its
    // answer follows them.
    AwaitWindowManager();
    XSync(display, False);
}

// For {Control, c}: Control down, c down, c up, Control up, each step paced.
void XConnection::PressKeys(const std::vector<KeySymbol>& chord) {
    const auto fakeKey = [this](KeySymbol key, bool press) {
        SendInput([&] {
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), press, CurrentTime);
        });
    };
    for (KeySymbol key : chord) fakeKey(key, true);
    for (auto key = chord.rbegin(); key != chord.rend(); ++key) fakeKey(*key, false);
}

std::optional<std::string> XConnection::ClipboardAfter(const std::function<void()>& copy) {
    const ::Atom clipboard = Atom("CLIPBOARD");
    const ::Atom answer = Atom("LINGXI_E2E_CLIPBOARD");
    XEvent event{};
    // Every take of the clipboard is announced, also by a program that already held it; only
    // a take after `copy` began counts, so an older text is never read by mistake.
    XSync(display, False);
    // Drops notices already queued, so that only an owner change after `copy` begins is seen.
    while (XCheckTypedEvent(display, selectionTaken, &event) != 0) {
    }
    copy();
    const auto taken = [&] {
        while (XCheckTypedEvent(display, selectionTaken, &event) != 0)
            if (reinterpret_cast<const XFixesSelectionNotifyEvent&>(event).owner != None)
                return true;
        return false;
    };
    if (!WaitUntil(taken)) return std::nullopt;

    // Clears any earlier answer so that an old text cannot be read back.
    XDeleteProperty(display, clipboardRequestor, answer);
    XConvertSelection(display, clipboard, Atom("UTF8_STRING"), answer, clipboardRequestor,
                      CurrentTime);
    XFlush(display);
    const auto answered = [&] {
        return XCheckTypedWindowEvent(display, clipboardRequestor, SelectionNotify, &event) != 0;
    };
    // A property of None means the owner refused to give UTF-8 text.
    if (!WaitUntil(answered) || event.xselection.property == None) return std::nullopt;

    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    // Reads up to 65536 four-byte units and deletes the property as it reads. Only 8-bit data is
    // accepted, so any other format gives nullopt.
    if (XGetWindowProperty(display, clipboardRequestor, answer, 0, 1 << 16, True, AnyPropertyType,
                           &type, &format, &count, &remaining, &raw) != Success)
        return std::nullopt;
    const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
    if (data == nullptr || format != 8) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(data.get()), count);
}

// Takes the clipboard, runs `paste`, and then answers queued requests until one is handed the
// text, or PatientLimit passes. Requests are answered only after `paste` returns. So `paste` may
// send input, but it must not wait for the pasted result.
bool XConnection::OfferClipboardDuring(const std::string& text,
                                       const std::function<void()>& paste) {
    const ::Atom clipboard = Atom("CLIPBOARD");
    const ::Atom targets = Atom("TARGETS");
    const ::Atom utf8 = Atom("UTF8_STRING");
    XSetSelectionOwner(display, clipboard, clipboardOwner, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != clipboardOwner) return false;
    paste();

    // Answers one request: the list of forms, the text itself, or a refusal of any other form.
    const auto answer = [&](const XSelectionRequestEvent& request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        // Old clients name no property and mean the target's name.
        reply.property = request.property != None ? request.property : request.target;
        bool handedOut = false;
        if (request.target == targets) {
            // The form list is 32-bit ATOM items: the form list itself and UTF-8 text.
            const ::Atom forms[] = {targets, utf8};
            XChangeProperty(display, request.requestor, reply.property, Atom("ATOM"), 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(forms), 2);
        } else if (request.target == utf8) {
            XChangeProperty(display, request.requestor, reply.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
            handedOut = true;
        } else {
            // A property of None tells the requestor that this form is refused.
            reply.property = None;
        }
        // With no event mask, the reply goes to the client that created the requestor window,
        // where SelectionNotify is expected.
        XSendEvent(display, request.requestor, False, NoEventMask,
                   reinterpret_cast<XEvent*>(&reply));
        XFlush(display);
        return handedOut;
    };
    return WaitUntil([&] {
        XEvent event{};
        bool handedOut = false;
        while (XCheckTypedWindowEvent(display, clipboardOwner, SelectionRequest, &event) != 0)
            handedOut = answer(event.xselectionrequest) || handedOut;
        return handedOut;
    });
}

// The same paced sequence as Click, with the third button.
void XConnection::RightClick(int x, int y) {
    MovePointer(x, y);
    SendInput([&] { PressButton(Button3); });
    SendInput([&] { XTestFakeButtonEvent(display, Button3, False, CurrentTime); });
}

std::optional<PointerImage> XConnection::PointerNow() {
    const std::unique_ptr<XFixesCursorImage, XFreeDeleter> image(XFixesGetCursorImage(display));
    if (image == nullptr) return std::nullopt;
    // The hotspot is the pointer's point within the image.
    PointerImage picture{image->width, image->height, image->xhot, image->yhot, {}};
    // Xlib hands the 32-bit pixels out as longs.
    const std::size_t count = std::size_t{image->width} * image->height;
    picture.pixels.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        picture.pixels.push_back(static_cast<std::uint32_t>(image->pixels[i]));
    return picture;
}

}  // namespace lingxi::e2e
