/*
 * Starts the resolution reader beside the running program, passing it lingxi.exe's Windows path,
 * and waits for it to end. It then reads the reader's output file line by line, filling
 * WindowAsSystemKnowsIt from each line's leading keyword. A keyword that never appears leaves its
 * field at zero or empty.
 */
#include "WindowReading.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "Waiting.h"

namespace lingxi::e2e {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<WindowAsSystemKnowsIt> ReadWindow(WineLingxi& lingxi) {
    const std::filesystem::path reader =
        std::filesystem::path(LINGXI_WINDOWS_STANDINS) / "ResolutionReader.exe";
    auto reading =
        lingxi.StartBeside(reader, "reader", {lingxi.ProgramFolderOnWindows() + "\\lingxi.exe"});
    const std::optional<Ending> ending = reading->AwaitEnd(PatientLimit);
    // A reader that did not end within the limit, was killed, or exited with a nonzero code gives
    // nothing.
    if (!ending || !ending->exited || ending->code != 0) return std::nullopt;
    std::ifstream output(lingxi.OutputOf("reader"));
    WindowAsSystemKnowsIt window;
    for (std::string line; std::getline(output, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "dpi") words >> window.dpi;
        if (word == "cursor") words >> window.cursorSize;
        if (word == "icon-sizes") words >> window.largeIconSize >> window.smallIconSize;
        if (word == "face") {
            // The colour is read as ints, so that >> parses numbers instead of single characters
            // into uint8_t; each is then narrowed.
            int red = 0, green = 0, blue = 0;
            words >> red >> green >> blue;
            window.face = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                           static_cast<std::uint8_t>(blue)};
        }
        if (word == "client") words >> window.clientWidth >> window.clientHeight;
        if (word == "control") {
            std::string name;
            Rect place;
            words >> name >> place.x >> place.y >> place.width >> place.height;
            // Keys are lower-cased, so a lookup by class name matches whatever case the reader
            // wrote. The multimap keeps several controls of one class.
            window.controls.emplace(Lower(name), place);
        }
        if (word == "manifest") {
            std::ostringstream rest;
            // Everything after the "manifest" line is taken verbatim. This empties the stream, so
            // the loop ends here.
            rest << output.rdbuf();
            window.manifest = rest.str();
        }
    }
    return window;
}

}  // namespace lingxi::e2e
