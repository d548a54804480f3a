#pragma once

#include <windows.h>

#include "WindowIcons.h"

namespace lingxi::win32 {

class MainWindow;

// The routines start-up calls that are not the same in every build of the program: the shipped
// program passes its own (see Main.cpp).
struct StartRoutines {
    void (*startUpHook)() = nullptr;
    // Registered at start-up; ShutDown runs it once after a normal end.
    void (*exitHook)() = nullptr;
    // Shows the window; false when it cannot be made.
    bool (*openWindow)(MainWindow& window) = nullptr;
};

// What start-up takes and ShutDown gives back.
struct ProgramState {
    void (*exitHook)() = nullptr;
    bool componentServicesInitialised = false;
    WindowIcons icons;
};

// Prepares the process, opens the main window and runs the event loop until the window is gone;
// the exit code for ShutDown. A failed start shows the error box and gives -1.
int ProgramMain(ProgramState& state, HINSTANCE instance, const StartRoutines& routines);

// Runs the registered exit hook once, releases the window icons and the component services,
// and hands back the exit code.
int ShutDown(ProgramState& state, int exitCode);

}  // namespace lingxi::win32
