/*
 * Gives each test a private copy of a prepared Wine prefix and runs Windows programs in it through
 * a shell script. The constructor copies the tests' prefix for the chosen DPI. Registry lines are
 * appended to user.reg, and they take effect only if written before the first Start, since the
 * server reads them when it starts. Start and Output build their command through Command, which
 * adds the locale and display. End stops the prefix's Wine server, and the destructor calls it
 * unless a test already did.
 */
#include "WinePrefix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Waiting.h"

namespace lingxi::e2e {

namespace {

const std::filesystem::path TestsPrefix = LINGXI_WINE_ROOT;
const std::filesystem::path WineScripts = LINGXI_WINE_SCRIPTS;
// The only environment variable given to the scripts and programs started here.
const std::vector<std::string> SearchPath = {"PATH=/usr/local/bin:/usr/bin:/bin"};

// The tests' prefix at 96 DPI, or the copy the fixture set to another resolution beside it.
std::filesystem::path TestsPrefixAt(int dpi) {
    // Example: dpi 120 gives the tests' prefix path with "-dpi120" appended.
    if (dpi == 96) return TestsPrefix;
    return TestsPrefix.string() + "-dpi" + std::to_string(dpi);
}

}  // namespace

WinePrefix::WinePrefix(const std::filesystem::path& folder, CodePage codePage, int dpi)
    : root(folder / "wine"), codePage(codePage) {
    // The copy script's errors go to copy-prefix.log in the test's folder; a timeout, an abnormal
    // end or a non-zero code throws.
    ChildProcess copying(ChildProcess::Options{
        .arguments = {(WineScripts / "copy-prefix.sh").string(), TestsPrefixAt(dpi).string(),
                      root.string()},
        .environment = SearchPath,
        .errorPath = (folder / "copy-prefix.log").string(),
    });
    const std::optional<Ending> copied = copying.AwaitEnd(std::chrono::seconds(60));
    if (!copied || !copied->exited || copied->code != 0)
        throw std::runtime_error("the tests' Wine prefix could not be copied");
}

WinePrefix::~WinePrefix() {
    // A failure is reported to the test instead of thrown, as this runs in a destructor.
    if (!ended && !End()) ADD_FAILURE() << "the Wine server of the test's prefix did not end";
}

void WinePrefix::UseWineDesktop(int width, int height) {
    std::string lines =
        "\n[Software\\\\Wine\\\\Explorer]\n\"Desktop\"=\"Default\"\n"
        "\n[Software\\\\Wine\\\\Explorer\\\\Desktops]\n\"Default\"=\"";
    // Example: 1024 by 768 writes "Default"="1024x768".
    lines += std::to_string(width) + "x" + std::to_string(height) + "\"\n";
    AddToUserRegistry(lines);
}

void WinePrefix::ReadMonitorsThroughXinerama() {
    AddToUserRegistry("\n[Software\\\\Wine\\\\X11 Driver]\n\"UseXRandR\"=\"N\"\n");
}

void WinePrefix::AddToUserRegistry(const std::string& lines) {
    // The user's part of the registry, which the server reads when it starts; a backslash in a
    // key's name is written twice there.
    std::ofstream registry(root / "prefix" / "user.reg", std::ios::app);
    registry << lines;
    // A registry file that could not be opened also leaves the stream failed, so that throws too.
    if (!registry) throw std::runtime_error("the prefix's registry could not be written");
}

bool WinePrefix::AwaitWineDesktop(XConnection& x) {
    return WaitUntil(
        [&] {
            for (WindowId window : x.TopWindows())
                if (x.Title(window) == "Default - Wine desktop") return true;
            return false;
        },
        StartLimit);
}

std::vector<std::string> WinePrefix::Command(const VirtualDesktop* desktop) const {
    // Order: script, prefix root, optional locale, optional display; callers then append "wine"
    // and a program, or "wineserver -k".
    std::vector<std::string> command = {(WineScripts / "run-in-prefix.sh").string(), root.string()};
    if (codePage == CodePage::Chinese936)
        command.insert(command.end(), {"--locale", LINGXI_CHINESE_LOCALE});
    if (desktop != nullptr) command.insert(command.end(), {"--display", desktop->DisplayName()});
    return command;
}

std::unique_ptr<ChildProcess> WinePrefix::Start(const std::filesystem::path& program,
                                                const VirtualDesktop* desktop,
                                                const std::filesystem::path& output,
                                                const std::filesystem::path& errors,
                                                const std::vector<std::string>& arguments) const {
    std::vector<std::string> command = Command(desktop);
    command.insert(command.end(), {"wine", program.string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(ChildProcess::Options{
        .arguments = command,
        .environment = SearchPath,
        .outputPath = output.string(),
        .errorPath = errors.string(),
    });
}

std::optional<std::string> WinePrefix::Output(const std::filesystem::path& program,
                                              const std::vector<std::string>& arguments,
                                              std::chrono::milliseconds limit,
                                              const VirtualDesktop* desktop) const {
    // Named after the program: MonitorReader.exe writes root/MonitorReader.out.
    const std::filesystem::path output = root / (program.stem().string() + ".out");
    // A started program's output is appended to its file; this run's output alone is wanted.
    std::filesystem::remove(output);
    std::unique_ptr<ChildProcess> running =
        Start(program, desktop, output, root / (program.stem().string() + ".err"), arguments);
    const std::optional<Ending> ending = running->AwaitEnd(limit);
    // A timeout, an abnormal end or a non-zero code all give no output.
    if (!ending || !ending->exited || ending->code != 0) return std::nullopt;
    std::ifstream in(output, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<Rgb> WinePrefix::SystemColour(const std::string& name) const {
    std::ifstream registry(root / "prefix" / "user.reg");
    bool inColours = false;
    for (std::string line; std::getline(registry, line);) {
        // Each section header switches inColours on or off, so a key counts only inside the
        // colours section.
        if (line.rfind('[', 0) == 0) inColours = line.rfind("[Control Panel\\\\Colors]", 0) == 0;
        const std::string key = "\"" + name + "\"=\"";
        if (!inColours || line.rfind(key, 0) != 0) continue;
        // Example: "Window"="255 255 255" gives 255, 255, 255; the closing quote stops the
        // reading. A value out of 0–255 or unreadable gives nothing, and only the first matching
        // line is used.
        std::istringstream value(line.substr(key.size()));
        int red = -1, green = -1, blue = -1;
        value >> red >> green >> blue;
        if (!value || red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
            return std::nullopt;
        return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                   static_cast<std::uint8_t>(blue)};
    }
    return std::nullopt;
}

bool WinePrefix::End(std::chrono::milliseconds limit) {
    // Set before trying, so the destructor never tries a second time even when this attempt fails.
    ended = true;
    std::vector<std::string> command = Command(nullptr);
    command.insert(command.end(), {"wineserver", "-k"});
    ChildProcess ending(ChildProcess::Options{.arguments = command, .environment = SearchPath});
    // A server that was never started is already ended; `wineserver -k` then fails at once.
    return ending.AwaitEnd(limit).has_value();
}

}  // namespace lingxi::e2e
