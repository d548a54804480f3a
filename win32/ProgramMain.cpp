// Start-up, the event loop and the end of the program.
#include "ProgramMain.h"

#include <ole2.h>

#include <cstdio>
#include <string>

#include "GbkCodec.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ProgramStarter.h"
#include "RandomSource.h"
#include "ReadingBindings.h"
#include "TickCounter.h"
#include "TransLabel.h"
#include "WindowClass.h"

namespace lingxi::win32 {

namespace {

constexpr int FailedStart = -1;

// The full path of the program's own executable, however long.
std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The folder of the executable becomes the current directory: the path cut just before its
// last backslash.
void EnterExecutableFolder() {
    std::wstring path = ExecutablePath();
    const std::size_t cut = path.find_last_of(L'\\');
    if (cut == std::wstring::npos) return;
    path.resize(cut);
    // A drive's root keeps its backslash: "C:" alone would be the drive's current folder.
    if (path.size() == 2 && path[1] == L':') path += L'\\';
    SetCurrentDirectoryW(path.c_str());
}

// The ordinary message loop; the window sees its own messages and its controls' first. There
// is no idle work, so an empty queue is simply waited on.
int EventLoop(MainWindow& window) {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return 0;
        if (window.Addresses(message.hwnd) && window.PreprocessInput(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ReportFailedStart() {
    std::fputs("lingxi: the main window could not be made\n", stderr);
    std::fflush(stderr);
    const std::wstring text = FromGbk(StartFailureBytes);
    const std::wstring caption = FromGbk(WindowTitleBytes);
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

int ShutDown(ProgramState& state, int exitCode) {
    if (state.exitHook != nullptr) {
        auto hook = state.exitHook;
        state.exitHook = nullptr;
        hook();
    }
    state.icons.Release();
    if (state.componentServicesInitialised) {
        OleUninitialize();
        state.componentServicesInitialised = false;
    }
    return exitCode;
}

int ProgramMain(ProgramState& state, HINSTANCE instance, const StartRoutines& routines) {
    if (!state.componentServicesInitialised && SUCCEEDED(OleInitialize(nullptr)))
        state.componentServicesInitialised = true;
    EnterExecutableFolder();

    // The window descriptions, forgotten when start-up's frame goes, before ShutDown runs.
    const WindowClass mainWindowClass(MainWindow::ClassDescription(instance));
    const WindowClass labelClass(TransLabel::ClassDescription(instance));
    const bool described = mainWindowClass.Registered() && labelClass.Registered();

    if (routines.startUpHook != nullptr) routines.startUpHook();
    state.exitHook = routines.exitHook;

    SystemTickCounter ticks;
    RandomSource random(ticks);
    SystemProgramStarter starter;
    MainWindow window(instance, state.icons);
    BindReading(window, random, starter);

    if (!described || !routines.openWindow(window)) {
        ReportFailedStart();
        state.exitHook = nullptr;
        return FailedStart;
    }
    return EventLoop(window);
}

}  // namespace lingxi::win32
