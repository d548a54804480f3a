// A small Windows program that the program-starter tests start in place of a real one. The first
// word after its name says how it behaves:
//   record  writes its whole command line to the file named by LINGXI_STAND_IN_RECORD and ends;
//   idle    writes its process id there, then waits for input until it is ended;
//   busy    writes its process id there, takes a message queue but never waits for input, so
//           it never becomes ready, until it is ended.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

void Record(const std::string& content) {
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("LINGXI_STAND_IN_RECORD", path, sizeof path);
    if (length == 0 || length >= sizeof path) return;
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// The first word after the program's own name, which may be quoted.
std::string Mode(const char* line) {
    const char* at = line;
    if (*at == '"') {
        at = std::strchr(at + 1, '"');
        at = at != nullptr ? at + 1 : line + std::strlen(line);
    }
    while (*at != '\0' && *at != ' ' && *at != '\t') ++at;
    while (*at == ' ' || *at == '\t') ++at;
    const char* end = at;
    while (*end != '\0' && *end != ' ' && *end != '\t') ++end;
    return std::string(at, end);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const char* line = GetCommandLineA();
    const std::string mode = Mode(line);
    if (mode == "record") {
        Record(line);
        return 0;
    }
    if (mode == "idle") {
        Record(std::to_string(GetCurrentProcessId()));
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        return 0;
    }
    if (mode == "busy") {
        IsGUIThread(TRUE);
        Record(std::to_string(GetCurrentProcessId()));
        Sleep(INFINITE);
        return 0;
    }
    return 2;
}
