// The program's entry: start-up with the program's own routines, then the end.
#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

// Where program-wide preparation and release would go; this program needs none.
void StartUpHook() {}
void ExitHook() {}

bool OpenMainWindow(lingxi::MainWindow& window) {
    return window.Open();
}

}  // namespace

int main(int, char** argv) {
    lingxi::ProgramState state;
    const int exitCode = lingxi::ProgramMain(
        state, argv[0],
        lingxi::StartRoutines{
            .startUpHook = StartUpHook, .exitHook = ExitHook, .openWindow = OpenMainWindow});
    return lingxi::ShutDown(state, exitCode);
}
