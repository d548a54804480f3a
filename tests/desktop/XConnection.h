#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"

struct _XDisplay;

namespace lingxi::e2e {

using WindowId = unsigned long;
using KeySymbol = unsigned long;

// The pointer's picture as the X server shows it: premultiplied ARGB pixels, row by row from the
// top, and the hotspot within it.
struct PointerImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const PointerImage&) const = default;
};

struct SizeLimits {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

// A client connection to an X server, seen from the user's side: what the window manager
// lists, where windows are, what the screen shows, and real pointer and key input (XTest).
// Requests about a window that is already gone fail quietly instead of ending the tests.
class XConnection {
  public:
    explicit XConnection(const std::string& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // The name of the display this connection is to, for another connection to it.
    std::string DisplayName() const;

    bool HasWindowManager();
    std::vector<WindowId> Clients();
    // The windows right under the root window, whether a window manager lists them or not.
    std::vector<WindowId> TopWindows();
    WindowId ActiveWindow();
    std::string Title(WindowId window);
    std::optional<long> ProcessId(WindowId window);
    bool IsShown(WindowId window);
    // Whether the window carries the state (such as "_NET_WM_STATE_MODAL") in _NET_WM_STATE.
    bool HasState(WindowId window, const char* state);
    std::optional<Rect> ClientOnScreen(WindowId window);
    // The outer rectangle with the window manager's frame, from _NET_FRAME_EXTENTS.
    std::optional<Rect> FrameOnScreen(WindowId window);
    std::optional<SizeLimits> SizeLimitsOf(WindowId window);
    // The close button of the frame's title bar: its rightmost button in the layout that
    // VirtualDesktop gives the window manager.
    std::optional<Rect> CloseButtonOnScreen(WindowId window);

    // The shown windows right under the root window: the frames the window manager puts around
    // its clients and its own windows, such as a menu, which it shows only once the menu holds
    // the keyboard. Asking leaves the keyboard alone, where a grab of our own could take it from
    // a menu about to open.
    std::vector<WindowId> ShownTopWindows();
    // Whether some other client holds the keyboard grabbed, as a window manager's menu does
    // from the moment it is shown until it closes. Asking never takes the keyboard.
    bool KeyboardGrabbedByAnother();

    Picture Grab(const Rect& onScreen);

    void MovePointer(int x, int y);
    void Click(int x, int y);
    void RightClick(int x, int y);
    // Clicks with the keys held down, pressed in order and released in reverse after the click.
    void ClickHolding(int x, int y, const std::vector<KeySymbol>& keys);
    // Presses the left button at one place and releases it at another.
    void PressAndReleaseAt(const Point& press, const Point& release);
    // Clicks at each place in turn, much faster than Click, and returns once the server has
    // all of the input. Places a few pixels apart make no double clicks. Like every click here,
    // each waits until the window manager has passed the press before it on, as a hand waits
    // for the desktop to take a click, so two clicks at one place need not be a double click.
    void ClickInTurn(const std::vector<Point>& places);
    // Clicks twice at a place, the two clicks timed by the server within a few of its
    // milliseconds, however slowly this program runs: a double click.
    void DoubleClick(Point place);
    // Clicks twice at a place with `key` pressed and released between the two clicks, the whole
    // timed by the server within a few of its milliseconds, however slowly this program runs:
    // a double click with a key in its middle.
    void DoubleClickAroundKey(Point place, KeySymbol key);
    // Presses the keys in order and releases them in reverse.
    void PressKeys(const std::vector<KeySymbol>& chord);
    // What the pointer looks like where it is now.
    std::optional<PointerImage> PointerNow();

    // Runs `copy`, which should make some program put a text on the clipboard, and reads that
    // text; nothing if no program took the clipboard or its answer did not come in time.
    std::optional<std::string> ClipboardAfter(const std::function<void()>& copy);
    // Puts the UTF-8 `text` on the clipboard as this connection's own, runs `paste`, which
    // should make some program ask for it, and answers requests until the text was handed
    // out; false if no program asked for it in time.
    bool OfferClipboardDuring(const std::string& text, const std::function<void()>& paste);

    // Waits until the window manager, if there is one, has handled all input given so far. A
    // window manager that focuses and raises a window on a press in it holds the pointer still
    // from the press until it has passed the press on; input given meanwhile waits in the
    // server, and on a busy machine such presses reached the program at a later place of the
    // pointer, or not at all. A hand waits to see its click taken; so do the tests.
    void AwaitWindowManager();

  private:
    unsigned long Atom(const char* name);
    void SendInput(const std::function<void()>& fake);
    // Presses the button where the pointer is and returns once the window manager has passed the
    // press on (see AwaitWindowManager).
    void PressButton(unsigned int button);
    // Two clicks at a place, with the key pressed and released between them when one is given,
    // every event timed by the server a few of its milliseconds after the one before.
    void DoubleClickWith(Point place, std::optional<KeySymbol> between);
    std::vector<unsigned long> NumberProperty(WindowId window, const char* name);
    // The X server's clock now, in its milliseconds; nothing if it did not answer in time.
    std::optional<unsigned long> ServerTime();

    _XDisplay* display = nullptr;
    WindowId clipboardRequestor = 0;
    WindowId clipboardOwner = 0;
    // Never shown; the window manager answers each request for its frame extents on it.
    WindowId windowManagerAsker = 0;
    // Never shown; changes of its property tell the server's time.
    WindowId serverClock = 0;
    int selectionTaken = 0;  // the event type announcing a new owner of a selection
};

}  // namespace lingxi::e2e
