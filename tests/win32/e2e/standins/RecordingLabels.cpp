// The program's start-up with the labels' LeftPressed rebound once the window is open: each
// press appends "LABEL X Y KEYS" to "label-presses.txt" beside the executable (LABEL is
// explanation or verdict), with what the window hands the event: the place in the label and the
// held keys (1 Ctrl, 2 Shift, 4 Alt).
#include <windows.h>

#include <optional>
#include <string>

#include "MainWindow.h"
#include "ProgramMain.h"

namespace {

void StartUpHook() {}
void ExitHook() {}

void Record(const char* label, int x, int y, int keys) {
    std::wstring file(MAX_PATH, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), MAX_PATH));
    file.resize(file.find_last_of(L'\\') + 1);
    file += L"label-presses.txt";
    HANDLE record = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (record == INVALID_HANDLE_VALUE) return;
    const std::string line = std::string(label) + " " + std::to_string(x) + " " +
                             std::to_string(y) + " " + std::to_string(keys) + "\n";
    DWORD written = 0;
    WriteFile(record, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(record);
}

bool OpenAndRecordPresses(lingxi::win32::MainWindow& window) {
    if (!window.Open()) return false;
    window.Explanation().leftPressed = [](int x, int y, int keys) -> std::optional<bool> {
        Record("explanation", x, y, keys);
        return std::nullopt;
    };
    window.Verdict().leftPressed = [](int x, int y, int keys) -> std::optional<bool> {
        Record("verdict", x, y, keys);
        return std::nullopt;
    };
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    lingxi::win32::ProgramState state;
    const int exitCode = lingxi::win32::ProgramMain(
        state, instance,
        lingxi::win32::StartRoutines{
            .startUpHook = StartUpHook, .exitHook = ExitHook, .openWindow = OpenAndRecordPresses});
    return lingxi::win32::ShutDown(state, exitCode);
}
