/*
 * Appends lines to files beside this executable: the executable's path is cut after its last
 * backslash and the file's name put in its place, and each line opens the file anew, creating it
 * on the first, and writes at its end.
 */
#include "RecordCommandLine.h"

#include <windows.h>

#include <string>

namespace {

void AppendLine(const wchar_t* name, const std::string& line) {
    std::wstring record(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, record.data(), MAX_PATH);
    record.resize(length);
    record.resize(record.find_last_of(L'\\') + 1);
    record += name;
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened loses the line without any report.
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

void RecordCommandLine() {
    AppendLine(L"explorer-command-lines.txt", GetCommandLineA());
    char folder[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    AppendLine(L"explorer-current-folders.txt", folder);
}
