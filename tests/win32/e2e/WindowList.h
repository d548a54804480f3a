#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Picture.h"
#include "VirtualDesktop.h"
#include "WinePrefix.h"

namespace lingxi::e2e {

// A window as the system itself lists it to a program of the session (the stand-in
// WindowReader.exe): its class, its place (on the screen, or for a child in its parent's client
// area) and its text as the system's wide functions give it.
struct ListedWindow {
    std::string className;
    Rect place;
    std::u16string text;
};

// A stretch of a window's caption row that the system's hit test names with one code, from one
// screen column to another, both included.
struct CaptionPart {
    int code = 0;
    int from = 0;
    int to = 0;
    bool operator==(const CaptionPart&) const = default;
};

// The hit test's codes of a window's frame: an edge that does not resize, its window menu's
// icon, the caption itself, and its buttons to minimise, maximise and close.
inline constexpr int BorderHit = 18;
inline constexpr int WindowMenuHit = 3;
inline constexpr int CaptionHit = 2;
inline constexpr int MinimiseHit = 8;
inline constexpr int MaximiseHit = 9;
inline constexpr int CloseHit = 20;

// A visible top-level window with its client area on the screen, its style, whether it takes
// the keyboard's input, its caption row and its children.
struct ListedTopWindow {
    ListedWindow window;
    unsigned long handle = 0;
    Rect client;
    unsigned long style = 0;
    bool foreground = false;
    std::vector<CaptionPart> caption;
    std::vector<ListedWindow> children;
};

// What a program of the session sees: the code page of programs' texts and the visible
// top-level windows with their children.
struct WindowListing {
    unsigned codePage = 0;
    std::vector<ListedTopWindow> windows;
};

// The listing of the prefix's session on the desktop; nothing when the reader failed.
std::optional<WindowListing> ListWindows(const WinePrefix& prefix, const VirtualDesktop& desktop);

// The first listed top-level window titled `title`, if any.
const ListedTopWindow* FindTitled(const std::vector<ListedTopWindow>& windows,
                                  const std::u16string& title);
// The listed windows of the class, such as "#32768" for an open menu.
std::vector<ListedTopWindow> OfClass(const std::vector<ListedTopWindow>& windows,
                                     const std::string& className);

// The UTF-16 text of GBK bytes and of UTF-8 bytes, as the system's own converter (iconv) decodes
// them; throws on bytes that are not such a text.
std::u16string WideFromGbk(const std::string& gbk);
std::u16string WideFromUtf8(const std::string& utf8);
// The GBK bytes of a UTF-8 text; throws when the text has a character GBK lacks.
std::string GbkFromUtf8Text(const std::string& utf8);
// A wide text as UTF-8, for failure messages.
std::string Utf8(const std::u16string& text);

}  // namespace lingxi::e2e
