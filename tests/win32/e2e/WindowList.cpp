/*
 * Runs the window reader program in the prefix's session on the given desktop and parses its
 * line-based output into a WindowListing. Each line starts with a kind: "codepage", "window",
 * "caption" or "child". Caption and child lines belong to the most recent window line. Window
 * texts come as hexadecimal UTF-16 units, which FromHex turns into wide strings. The conversion
 * helpers go through iconv, so the tests compare texts as the system's wide functions return them.
 */
#include "WindowList.h"

#include <iconv.h>

#include <sstream>
#include <stdexcept>

namespace lingxi::e2e {

namespace {

// Every four hex digits become one UTF-16 unit, so "004E0041" gives two units. A lone "-" stands
// for an empty text. Leftover digits short of four are dropped.
std::u16string FromHex(const std::string& hex) {
    std::u16string text;
    if (hex == "-") return text;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
        text.push_back(static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16)));
    return text;
}

std::string Convert(const std::string& bytes, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    std::string input = bytes;
    // Four bytes out per byte in, plus slack, covers every direction used here: UTF-8 to UTF-16LE
    // at most doubles, and UTF-16LE to UTF-8 turns two bytes into at most three.
    std::string output(bytes.size() * 4 + 8, '\0');
    // iconv advances these pointers and counters as it consumes and writes, which is why the input
    // is a modifiable copy.
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // A failed conversion, such as an invalid sequence or a character missing in the target,
    // throws rather than returning a partial text.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        throw std::runtime_error(std::string("not a text in ") + from);
    // outLeft is the unused tail of the buffer, so this keeps only the written bytes.
    output.resize(output.size() - outLeft);
    return output;
}

// Builds each unit from a low byte and the high byte after it. An odd trailing byte is ignored.
std::u16string Utf16(const std::string& littleEndian) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < littleEndian.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(littleEndian[i]) |
                                             static_cast<unsigned char>(littleEndian[i + 1]) << 8));
    return text;
}

}  // namespace

std::u16string WideFromGbk(const std::string& gbk) {
    return Utf16(Convert(gbk, "GBK", "UTF-16LE"));
}

std::u16string WideFromUtf8(const std::string& utf8) {
    return Utf16(Convert(utf8, "UTF-8", "UTF-16LE"));
}

std::string GbkFromUtf8Text(const std::string& utf8) {
    return Convert(utf8, "UTF-8", "GBK");
}

// Spells the units out as little-endian bytes and converts them. A text iconv rejects, such as a
// lone surrogate, yields a marker string instead of throwing, because this is only for failure
// messages.
std::string Utf8(const std::u16string& text) {
    std::string littleEndian;
    for (char16_t unit : text) {
        littleEndian.push_back(static_cast<char>(unit & 0xFF));
        littleEndian.push_back(static_cast<char>(unit >> 8));
    }
    try {
        return Convert(littleEndian, "UTF-16LE", "UTF-8");
    } catch (const std::runtime_error&) {
        return "(not UTF-16)";
    }
}

std::optional<WindowListing> ListWindows(const WinePrefix& prefix, const VirtualDesktop& desktop) {
    const std::optional<std::string> output =
        prefix.Output(std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "WindowReader.exe", {},
                      std::chrono::seconds(60), &desktop);
    if (!output) return std::nullopt;
    WindowListing listing;
    std::vector<ListedTopWindow>& windows = listing.windows;
    std::istringstream lines(*output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        // "codepage N" sets the listing's code page and carries nothing else.
        if (line.rfind("codepage ", 0) == 0) {
            fields >> kind >> listing.codePage;
            continue;
        }
        ListedWindow listed;
        std::string hex;
        fields >> kind >> listed.className;
        ListedTopWindow top;
        // Only top-level windows carry a handle, written in hex; std::dec restores decimal for the
        // fields that follow.
        if (kind == "window") fields >> std::hex >> top.handle >> std::dec;
        fields >> listed.place.x >> listed.place.y >> listed.place.width >> listed.place.height;
        if (kind == "window") {
            int foreground = 0;
            fields >> top.client.x >> top.client.y >> top.client.width >> top.client.height >>
                std::hex >> top.style >> std::dec >> foreground >> hex;
            top.foreground = foreground == 1;
            listed.text = FromHex(hex);
            top.window = listed;
            windows.push_back(top);
        } else if (kind == "caption" && !windows.empty()) {
            // Reparses the line after its kind as repeated code/from/to triples until a read
            // fails, so this line skips the stream check below.
            std::istringstream parts(line.substr(kind.size()));
            for (CaptionPart part; parts >> part.code >> part.from >> part.to;)
                windows.back().caption.push_back(part);
            continue;
        } else if (kind == "child" && !windows.empty()) {
            fields >> hex;
            listed.text = FromHex(hex);
            windows.back().children.push_back(listed);
        }
        // One short or malformed window or child line discards the whole listing.
        if (!fields) return std::nullopt;
    }
    return listing;
}

// Returns a pointer into `windows`, so it is valid only while that vector lives unchanged.
const ListedTopWindow* FindTitled(const std::vector<ListedTopWindow>& windows,
                                  const std::u16string& title) {
    for (const ListedTopWindow& window : windows)
        if (window.window.text == title) return &window;
    return nullptr;
}

// Returns copies, in listing order.
std::vector<ListedTopWindow> OfClass(const std::vector<ListedTopWindow>& windows,
                                     const std::string& className) {
    std::vector<ListedTopWindow> found;
    for (const ListedTopWindow& window : windows)
        if (window.window.className == className) found.push_back(window);
    return found;
}

}  // namespace lingxi::e2e
