#include "RecordCommandLine.h"

#include <windows.h>

#include <string>

void RecordCommandLine() {
    std::wstring record(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, record.data(), MAX_PATH);
    record.resize(length);
    record.resize(record.find_last_of(L'\\') + 1);
    record += L"explorer-command-lines.txt";
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string line = std::string(GetCommandLineA()) + "\n";
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}
