// The program's start-up with routines of the tests: an exit hook that says on standard error
// that it ran, and with the argument "fail-to-open" a window opener that fails, as the shipped
// program's does when no window can be made. The end-to-end tests run it on the X desktop.
#include <cstdio>
#include <string_view>

#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

constexpr std::string_view FailToOpen = "fail-to-open";

void WriteExitHookRan() {
    std::fputs("ExitHook ran\n", stderr);
    std::fflush(stderr);
}

bool OpenMainWindow(lingxi::MainWindow& window) {
    return window.Open();
}

bool FailToOpenMainWindow(lingxi::MainWindow&) {
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool failing = argc > 1 && argv[1] == FailToOpen;
    lingxi::ProgramState state;
    const int exitCode = lingxi::ProgramMain(
        state, argv[0],
        lingxi::StartRoutines{.exitHook = WriteExitHookRan,
                              .openWindow = failing ? FailToOpenMainWindow : OpenMainWindow});
    return lingxi::ShutDown(state, exitCode);
}
