// The program's start-up with a window opener that fails, and an exit hook that leaves a mark
// beside the executable if it ever runs. Started with the argument "open", the opener opens the
// window as the program's own does, so the same start-up ends normally and the hook runs.
#include <windows.h>

#include <string>

#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

void StartUpHook() {}

void ExitHook() {
    std::wstring mark(MAX_PATH, L'\0');
    mark.resize(GetModuleFileNameW(nullptr, mark.data(), MAX_PATH));
    mark.resize(mark.find_last_of(L'\\') + 1);
    mark += L"exit-hook-ran";
    CloseHandle(CreateFileW(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool FailToOpen(lingxi::win32::MainWindow&) {
    return false;
}

bool Open(lingxi::win32::MainWindow& window) {
    return window.Open();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    const bool opens = arguments != nullptr && std::wstring(arguments) == L"open";
    lingxi::win32::ProgramState state;
    const int exitCode = lingxi::win32::ProgramMain(
        state, instance,
        lingxi::win32::StartRoutines{.startUpHook = StartUpHook,
                                     .exitHook = ExitHook,
                                     .openWindow = opens ? Open : FailToOpen});
    return lingxi::win32::ShutDown(state, exitCode);
}
