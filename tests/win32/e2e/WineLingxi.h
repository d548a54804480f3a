#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Monitors.h"
#include "Picture.h"
#include "ProgramWindow.h"
#include "TemporaryFolder.h"
#include "VirtualDesktop.h"
#include "WindowList.h"
#include "WinePrefix.h"
#include "XConnection.h"

namespace lingxi::e2e {

// The window's outer size and what a dialog frame of 3 pixels and a caption of 19 leave of it.
inline constexpr int OuterWidth = 274;
inline constexpr int OuterHeight = 264;
inline constexpr int FrameWidth = 3;
inline constexpr int CaptionHeight = 19;
inline constexpr int ClientWidth = OuterWidth - 2 * FrameWidth;
inline constexpr int ClientHeight = OuterHeight - 2 * FrameWidth - CaptionHeight;

// Which stand-in takes the place of Windows' own explorer in the prefix's Windows folder: one that
// writes down its command line, one that also writes down the start-up information it was given,
// one that never becomes ready for input, or none.
enum class Explorer { Recording, ReportingStartup, NeverIdle, Missing };

// lingxi.exe running under Wine on a desktop of its own, its window found, shown, active and
// painted. The desktop is Wine's own desktop window, filling the X screen and managed by nobody:
// Wine draws the window's frame and takes the system keys as Windows does, so what the tests see
// of the frame, the window menu and Alt+F4 is the system's and the program's. On an X screen
// divided into monitors the program's windows show on the screen itself, as Wine's desktop is
// one monitor: managed by nobody there too, the window shows its client area alone. The program
// runs from a folder of the test's own, in a Wine prefix of the test's own, which ends with the
// test, with the chosen stand-in as the prefix's C:\windows\explorer.exe and a recording
// explorer.exe planted beside the program, which must never be started.
class WineLingxi {
  public:
    struct Options {
        int screenWidth = 1024;
        int screenHeight = 768;
        Explorer explorer = Explorer::Recording;
        // Replaces the program's bytes before it runs, e.g. to damage its picture.
        std::optional<std::vector<unsigned char>> programBytes{};
        CodePage codePage = CodePage::Western1252;
        // The screen's resolution in dots per inch.
        int dpi = 96;
        // The program's command-line arguments.
        std::vector<std::string> arguments{};
        // The monitors the X screen is divided into, one of them primary; none leaves the screen
        // one monitor, Wine's desktop window.
        std::vector<Monitor> monitors{};
    };

    explicit WineLingxi(const Options& options);
    WineLingxi() : WineLingxi(Options{}) {}
    ~WineLingxi();
    WineLingxi(const WineLingxi&) = delete;
    WineLingxi& operator=(const WineLingxi&) = delete;

    XConnection& X() { return *x; }
    WinePrefix& Prefix() { return *prefix; }
    const VirtualDesktop& Desktop() const { return *desktop; }
    const std::filesystem::path& ProgramFolder() const { return programFolder; }
    ChildProcess& Program() { return *program; }
    // The window's outer rectangle and its client area on the X screen, as found when the window
    // appeared.
    const Rect& Frame() const { return frame; }
    const Rect& Client() const { return client; }
    // The windows as a program of the session sees them, in the system's coordinates: those of the
    // X screen moved so that the primary monitor's top-left corner is the origin. Throws when the
    // reader fails.
    WindowListing ListWindows();
    // The monitors as a program of the session sees them, in the system's coordinates and the
    // system's order, unnamed; throws when the reader fails.
    std::vector<Monitor> ListMonitors();
    // The program's window as listed now, if it is.
    std::optional<ListedTopWindow> ListedWindow();
    // The program draws at 96 DPI only: its controls lie where the layout puts them.
    int Scale() const { return 1; }
    Rect Scaled(const Rect& control) const { return control; }

    void ClickAt(int clientX, int clientY);
    void ClickCentreOf(const Rect& control);
    Picture Grab(const Rect& inClient);
    Picture GrabClient() { return Grab({0, 0, client.width, client.height}); }
    // What a box holds, read back through the clipboard; this gives the box the focus.
    std::optional<std::string> CopyTextOf(const Rect& box);
    // The command lines the stand-in for Windows' explorer was started with so far, one a line.
    std::vector<std::string> ExplorerCommandLines() const;
    // The current folders the stand-in explorer was started in, which it has from the program.
    std::vector<std::string> ExplorerCurrentFolders() const;
    // The command lines the explorer.exe planted beside the program was started with.
    std::vector<std::string> PlantedExplorerCommandLines() const;
    // The start-up information the stand-in explorer reported, one start a line.
    std::vector<std::string> ExplorerStartups() const;
    // The program's folder as Windows names it under Wine (drive Z: is the root folder).
    std::string ProgramFolderOnWindows() const;
    // Starts the same program once more on the same desktop; its output goes to the test's
    // folder under the given name.
    std::unique_ptr<ChildProcess> StartAnother(const std::string& name);
    // Starts another Windows program on the same desktop in the same prefix, beside the
    // running one; its output goes to the test's folder under the given name.
    std::unique_ptr<ChildProcess> StartBeside(const std::filesystem::path& other,
                                              const std::string& name,
                                              const std::vector<std::string>& arguments = {});
    // Where the output of a program started under the given name goes.
    std::filesystem::path OutputOf(const std::string& name) const;
    // The exit code once the program has ended within `limit`.
    std::optional<int> AwaitExitCode(std::chrono::milliseconds limit);

  private:
    // Waits until the window's first paint is done.
    void AwaitPaint();

    std::unique_ptr<TemporaryFolder> folder;
    std::unique_ptr<VirtualDesktop> desktop;
    std::unique_ptr<XConnection> x;
    std::filesystem::path programFolder;
    std::unique_ptr<WinePrefix> prefix;
    std::unique_ptr<ChildProcess> program;
    // Where the system's origin lies on the X screen.
    Point origin;
    Rect frame;
    Rect client;
};

// The bytes of the built lingxi.exe.
std::vector<unsigned char> ProgramBytes();

// The resolutions other than 96 DPI the scaling tests run at.
inline constexpr int WineDpis[] = {120, 144, 192};

}  // namespace lingxi::e2e
