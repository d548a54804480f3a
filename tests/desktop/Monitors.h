#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"

namespace lingxi::e2e {

// One monitor of a desktop whose screen spans several: its part of the screen, and whether it
// is the primary monitor.
struct Monitor {
    std::string name;
    Rect place;
    bool primary = false;
};

// Divides the screen of the X server into the monitors, as a desktop with several monitors
// shows itself to programs (RandR monitors, which the server's Xinerama extension reports too).
// With one of them primary, these are all the monitors programs see. Throws when the server does
// not take them.
void SetMonitors(const std::string& displayName, const std::vector<Monitor>& monitors,
                 const std::filesystem::path& logFolder);

}  // namespace lingxi::e2e
