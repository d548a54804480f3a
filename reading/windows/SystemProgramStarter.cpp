// The one place that starts other programs.
#include <windows.h>

#include <string>
#include <string_view>

#include "ProgramStarter.h"

namespace lingxi {

namespace {

constexpr DWORD ReadyWaitMilliseconds = 1000;

// Windows' own programs that live in the Windows folder, by the name a command line gives them.
// Named without a folder, a program is looked for in the starting program's folder first, so a
// file of that name lying beside lingxi.exe would run instead; these are started from the
// Windows folder by their full path.
struct WindowsProgram {
    std::string_view name;
    std::wstring_view file;
};
constexpr WindowsProgram WindowsPrograms[] = {{"explorer", L"explorer.exe"}};

// Owns a kernel handle the system gave us and closes it when it goes.
class OwnedHandle {
  public:
    explicit OwnedHandle(HANDLE handle) : handle(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() {
        if (handle != nullptr) CloseHandle(handle);
    }
    HANDLE Get() const { return handle; }

  private:
    HANDLE handle;
};

// The command line's first word, as Windows splits it off: up to the first blank or tab.
std::string_view FirstWord(std::string_view line) {
    return line.substr(0, line.find_first_of(" \t"));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The full path of the Windows program the command line names, or empty when it names none of
// them (or the Windows folder cannot be told), for the usual search.
std::wstring WindowsProgramPath(std::string_view line) {
    for (const WindowsProgram& program : WindowsPrograms) {
        if (!SameIgnoringCase(FirstWord(line), program.name)) continue;
        std::wstring folder(MAX_PATH, L'\0');
        const UINT length = GetSystemWindowsDirectoryW(folder.data(), MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return {};
        folder.resize(length);
        if (folder.back() != L'\\') folder += L'\\';
        return folder + std::wstring(program.file);
    }
    return {};
}

// The command line in UTF-16, read as the ANSI code page that its bytes are written in.
std::wstring Widened(std::string_view line) {
    if (line.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_ACP, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, line.data(), static_cast<int>(line.size()), wide.data(), length);
    return wide;
}

}  // namespace

bool SystemProgramStarter::StartProgram(const Text& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    const std::wstring application = WindowsProgramPath(commandLine.Bytes());
    // CreateProcessW may write into the command line it is given, so it gets a copy of ours.
    std::wstring line = Widened(commandLine.Bytes());
    if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr,
                        nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    // The thread's handle is closed before the process's, as they are declared in reverse.
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    // Whether the program became ready or the wait ran out makes no difference to us.
    static_cast<void>(WaitForInputIdle(process.Get(), ReadyWaitMilliseconds));
    return true;
}

}  // namespace lingxi
