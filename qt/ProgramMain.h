#pragma once

namespace lingxi {

class MainWindow;

// The routines start-up calls that are not the same in every build of the program: the shipped
// program passes its own (see Main.cpp); a test program passes others, such as an opener that
// fails, to run the failed start for real.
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
};

// Runs the program until its window is gone, or shows the error box of a failed start; the
// exit code for ShutDown.
int ProgramMain(ProgramState& state, const char* programPath, const StartRoutines& routines);

// Runs the registered exit hook once and hands back the exit code.
int ShutDown(ProgramState& state, int exitCode);

}  // namespace lingxi
