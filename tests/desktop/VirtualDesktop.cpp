#include "VirtualDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "Waiting.h"
#include "XConnection.h"

namespace lingxi::e2e {

namespace {

// Owns one end of a pipe.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    void Close() {
        if (fd >= 0) close(fd);
        fd = -1;
    }

  private:
    int fd;
};

// The server writes the display number it chose, then a newline, once it accepts clients.
std::string ReadDisplayNumber(const Descriptor& pipe) {
    std::string number;
    const bool complete = WaitUntil([&] {
        pollfd readable{pipe.Get(), POLLIN, 0};
        if (poll(&readable, 1, 0) <= 0) return false;
        char c = 0;
        if (read(pipe.Get(), &c, 1) != 1) throw std::runtime_error("the X server ended early");
        if (c == '\n') return true;
        number.push_back(c);
        return false;
    });
    if (!complete || number.empty()) throw std::runtime_error("the X server did not start");
    return number;
}

// The window manager's own default configuration, its key and mouse bindings included, with the
// title bar laid out as TitleBarLayout in the default theme; written into the home's
// configuration, so that the settings of whoever runs the tests never reach the desktop.
std::filesystem::path WriteWindowManagerConfiguration(const PrivateHome& home) {
    std::ifstream defaults("/etc/xdg/openbox/rc.xml");
    std::string configuration(std::istreambuf_iterator<char>(defaults), {});
    const std::regex theme("<theme>\\s*<name>[^<]*</name>\\s*<titleLayout>[^<]*</titleLayout>");
    if (!std::regex_search(configuration, theme))
        throw std::runtime_error("the window manager's default configuration has no theme");
    configuration = std::regex_replace(configuration, theme,
                                       std::string("<theme><name>Clearlooks</name><titleLayout>") +
                                           TitleBarLayout + "</titleLayout>",
                                       std::regex_constants::format_first_only);
    const std::filesystem::path file = home.ConfigFolder() / "openbox" / "rc.xml";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << configuration;
    return file;
}

}  // namespace

VirtualDesktop::VirtualDesktop(int width, int height, const std::filesystem::path& folder,
                               Management management)
    : home(folder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server = std::make_unique<ChildProcess>(ChildProcess::Options{
        // No reset when the last client goes: on a desktop without a window manager that would
        // wipe the windows of programs that are still starting.
        .arguments = {"Xvfb", "-displayfd", std::to_string(writeEnd.Get()), "-screen", "0", screen,
                      "-nolisten", "tcp", "-noreset"},
        .environment = home.Environment(SystemSearchPath),
        .outputPath = (folder / "xvfb.log").string(),
        .errorPath = (folder / "xvfb.log").string(),
        .passedDescriptor = writeEnd.Get(),
    });
    writeEnd.Close();
    // Appended rather than concatenated: g++ 12's optimiser warns of an overlap in
    // "literal" + std::string that cannot happen (GCC bug 105329).
    displayName = ":";
    displayName += ReadDisplayNumber(readEnd);

    XConnection x(displayName);
    if (management == Management::WindowManager) {
        windowManager = std::make_unique<ChildProcess>(ChildProcess::Options{
            .arguments = {"openbox", "--sm-disable", "--config-file",
                          WriteWindowManagerConfiguration(home).string()},
            .environment = ProgramEnvironment(SystemSearchPath),
            .outputPath = (folder / "openbox.log").string(),
            .errorPath = (folder / "openbox.log").string(),
        });
        if (!WaitUntil([&] { return x.HasWindowManager(); }))
            throw std::runtime_error("the window manager did not take the display");
    }
    // Out of the way of any window, so that no control shows a hover look by chance.
    x.MovePointer(0, 0);
}

std::vector<std::string> VirtualDesktop::ProgramEnvironment(
    const std::string& searchPath, const std::vector<std::string>& added) const {
    std::vector<std::string> withDisplay = {"DISPLAY=" + displayName};
    withDisplay.insert(withDisplay.end(), added.begin(), added.end());
    return home.Environment(searchPath, withDisplay);
}

}  // namespace lingxi::e2e
