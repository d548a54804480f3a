// An explorer that writes down how it was started and ends at once: its command line, as the
// recording explorer does, and the start-up information it was given, as
// "flags=F show=S" followed by " stdin=T stdout=T stderr=T", the system's file types of its
// standard handles (0 for none that works), one line to "explorer-startup.txt" beside it.
#include <windows.h>

#include <string>

#include "RecordCommandLine.h"

namespace {

DWORD TypeOf(DWORD standard) {
    HANDLE handle = GetStdHandle(standard);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return 0;
    return GetFileType(handle);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const std::string line = "flags=" + std::to_string(startup.dwFlags) +
                             " show=" + std::to_string(startup.wShowWindow) +
                             " stdin=" + std::to_string(TypeOf(STD_INPUT_HANDLE)) +
                             " stdout=" + std::to_string(TypeOf(STD_OUTPUT_HANDLE)) +
                             " stderr=" + std::to_string(TypeOf(STD_ERROR_HANDLE)) + "\n";
    std::wstring file(MAX_PATH, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), MAX_PATH));
    file.resize(file.find_last_of(L'\\') + 1);
    file += L"explorer-startup.txt";
    HANDLE record = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (record != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(record, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(record);
    }
    RecordCommandLine();
    return 0;
}
