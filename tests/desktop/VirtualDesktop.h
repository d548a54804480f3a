#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"

namespace lingxi::e2e {

// A desktop of its own for one test: a virtual X server on a free display, with a window
// manager that manages it. Both end with the owner.
class VirtualDesktop {
  public:
    VirtualDesktop(int width, int height, const std::filesystem::path& logFolder);

    const std::string& DisplayName() const { return displayName; }
    // Ends the X server by the signal, under whatever programs still use it.
    void EndServer(int signal) { server->Signal(signal); }

  private:
    std::unique_ptr<ChildProcess> server;
    std::string displayName;
    std::unique_ptr<ChildProcess> windowManager;
};

}  // namespace lingxi::e2e
