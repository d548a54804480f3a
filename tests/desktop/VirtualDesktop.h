#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "PrivateHome.h"

namespace lingxi::e2e {

// The window manager's title bar, from left to right: the window's icon (its menu), the title,
// then the buttons to iconify, maximise and close. The close button is the rightmost button.
inline constexpr char TitleBarLayout[] = "NLIMC";

// Who manages the windows on a desktop: the window manager, or nobody, for a program that draws
// its windows' frames and takes its system keys itself (Wine's own desktop window).
enum class Management { WindowManager, Unmanaged };

// A desktop of its own for one test: a virtual X server on a free display, with a window
// manager that manages it unless told otherwise, both in a home of their own that the desktop
// writes the window manager's configuration into. Both end with the owner.
class VirtualDesktop {
  public:
    // `folder` takes the logs and the home.
    VirtualDesktop(int width, int height, const std::filesystem::path& folder,
                   Management management = Management::WindowManager);

    const std::string& DisplayName() const { return displayName; }
    // The environment for a program on this desktop: the desktop's home, its display, and
    // `searchPath` as PATH; see PrivateHome::Environment.
    std::vector<std::string> ProgramEnvironment(const std::string& searchPath,
                                                const std::vector<std::string>& added = {}) const;
    // Ends the X server by the signal, under whatever programs still use it.
    void EndServer(int signal) { server->Signal(signal); }

  private:
    PrivateHome home;
    std::unique_ptr<ChildProcess> server;
    std::string displayName;
    std::unique_ptr<ChildProcess> windowManager;
};

}  // namespace lingxi::e2e
