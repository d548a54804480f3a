// The program's entry: start-up with the program's own routines, then the end.
#include <windows.h>

#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

// Where program-wide preparation and release would go; this program needs none.
void StartUpHook() {}
void ExitHook() {}

bool OpenMainWindow(lingxi::win32::MainWindow& window) {
    return window.Open();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    lingxi::win32::ProgramState state;
    const int exitCode = lingxi::win32::ProgramMain(
        state, instance,
        lingxi::win32::StartRoutines{
            .startUpHook = StartUpHook, .exitHook = ExitHook, .openWindow = OpenMainWindow});
    return lingxi::win32::ShutDown(state, exitCode);
}
