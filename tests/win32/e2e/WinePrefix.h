#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Picture.h"
#include "VirtualDesktop.h"
#include "XConnection.h"

namespace lingxi::e2e {

// The code page a prefix's programs run with, as the locale Wine is started in gives it.
enum class CodePage { Western1252, Chinese936 };

// A Wine prefix of one test's own: a copy of the tests' prefix in a folder of the test, so that
// its Wine server, and every program of it, belongs to this test alone and tests run side by
// side. The copy shares the files Wine only reads and takes a moment. The server ends with the
// owner; one that outlasts its limit fails the test.
class WinePrefix {
  public:
    // Copies the tests' prefix at the given screen resolution into `folder`/wine.
    explicit WinePrefix(const std::filesystem::path& folder,
                        CodePage codePage = CodePage::Western1252, int dpi = 96);
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Has every program of the prefix show its windows in Wine's own desktop window, as large
    // as the X screen, where Wine draws the windows' frames and handles the system keys as
    // Windows does. Only before the first program starts. The first program of the session
    // starts the session's server and the desktop's process among its own, which end with it:
    // it must be the program under test, and another program of the session may start only
    // once the desktop shows (AwaitWineDesktop), or it races the first to start them.
    void UseWineDesktop(int width, int height);
    // Has Wine read the monitors the X screen is divided into (SetMonitors) through the server's
    // Xinerama extension, which reports them, and not through XRandR's outputs, of which the
    // virtual X server has one whatever the monitors. Only before the first program starts.
    void ReadMonitorsThroughXinerama();
    // Waits until Wine's desktop window covers the screen, as `x` sees it; false if it never does.
    static bool AwaitWineDesktop(XConnection& x);

    // Starts a Windows program in this prefix on the desktop's display (none for a program
    // that shows nothing), from the test's own folder, with the given arguments; its output goes
    // to `output` and `errors`.
    std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                        const VirtualDesktop* desktop,
                                        const std::filesystem::path& output,
                                        const std::filesystem::path& errors,
                                        const std::vector<std::string>& arguments = {}) const;
    // Runs a Windows program to its end, at most `limit`, on the desktop's display if one is
    // given; its standard output, or nothing when it did not end with exit code 0 in time.
    std::optional<std::string> Output(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments,
                                      std::chrono::milliseconds limit,
                                      const VirtualDesktop* desktop = nullptr) const;

    // The prefix's C:\windows.
    std::filesystem::path WindowsFolder() const { return root / "prefix" / "drive_c" / "windows"; }

    // A colour of the system's colour scheme ("ButtonFace", ...) as the prefix's registry gives
    // it to the session; nothing when the registry has no such colour.
    std::optional<Rgb> SystemColour(const std::string& name) const;

    // Ends the prefix's Wine server with whatever still runs in it; false when that took longer
    // than `limit`.
    bool End(std::chrono::milliseconds limit = std::chrono::seconds(30));

  private:
    std::vector<std::string> Command(const VirtualDesktop* desktop) const;
    // Appends the lines, in the registry file's own format, to the user's part of the registry.
    void AddToUserRegistry(const std::string& lines);

    std::filesystem::path root;
    CodePage codePage;
    bool ended = false;
};

}  // namespace lingxi::e2e
