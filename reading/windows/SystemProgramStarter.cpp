// The one place that starts other programs.
#include <windows.h>

#include <string>

#include "ProgramStarter.h"

namespace lingxi {

namespace {

constexpr DWORD ReadyWaitMilliseconds = 1000;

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

}  // namespace

bool SystemProgramStarter::StartProgram(const Text& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    // CreateProcessA may write into the command line it is given, so it gets a copy of ours.
    std::string line(commandLine.Bytes());
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return false;
    // The thread's handle is closed before the process's, as they are declared in reverse.
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    // Whether the program became ready or the wait ran out makes no difference to us.
    static_cast<void>(WaitForInputIdle(process.Get(), ReadyWaitMilliseconds));
    return true;
}

}  // namespace lingxi
