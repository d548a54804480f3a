// Prints what the running lingxi.exe holds, for the tests of long use: its kernel handles (how
// many of them lead to another process or its thread, and how many are events), and its GDI and
// USER objects, which GuiObjectCounter.dll counts from inside the program since Wine does not
// count them for GetGuiResources. Each figure is one line "name value"; exit code 1 when the
// program was not found or could not be asked.
#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Handles.h"

namespace {

using lingxi::win32::OwnedKernelHandle;

// "问问灵犀V2.0"
constexpr wchar_t ProgramTitle[] = L"\u95EE\u95EE\u7075\u7280V2.0";
constexpr std::uintptr_t HighestHandle = 1u << 16;

struct HandleFigures {
    int handles = 0;
    int ofOtherProcesses = 0;
    int events = 0;
};

bool IsEvent(HANDLE handle) {
    // The type's name follows the record in the same buffer.
    alignas(PUBLIC_OBJECT_TYPE_INFORMATION) unsigned char buffer[1024];
    ULONG length = 0;
    if (NtQueryObject(handle, ObjectTypeInformation, buffer, sizeof buffer, &length) < 0)
        return false;
    const auto* type = reinterpret_cast<const PUBLIC_OBJECT_TYPE_INFORMATION*>(buffer);
    return std::wstring_view(type->TypeName.Buffer, type->TypeName.Length / sizeof(wchar_t)) ==
           L"Event";
}

// Every value the system may have handed out is tried as a handle of the program's: each one
// that can be duplicated into this process is one the program holds.
HandleFigures CountHandles(HANDLE program, DWORD programId) {
    HandleFigures figures;
    for (std::uintptr_t value = 4; value < HighestHandle; value += 4) {
        HANDLE copy = nullptr;
        if (!DuplicateHandle(program, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy,
                             0, FALSE, DUPLICATE_SAME_ACCESS))
            continue;
        const OwnedKernelHandle owned(copy);
        ++figures.handles;
        const DWORD process = GetProcessId(copy);
        const DWORD threadProcess = GetThreadId(copy) != 0 ? GetProcessIdOfThread(copy) : 0;
        if ((process != 0 && process != programId) ||
            (threadProcess != 0 && threadProcess != programId))
            ++figures.ofOtherProcesses;
        if (IsEvent(copy)) ++figures.events;
    }
    return figures;
}

// Runs `start` with `argument` on a new thread of the program and gives its exit code.
bool RunInProgram(HANDLE program, LPTHREAD_START_ROUTINE start, void* argument, DWORD& result) {
    const OwnedKernelHandle thread(
        CreateRemoteThread(program, nullptr, 0, start, argument, 0, nullptr));
    if (thread.Get() == nullptr) return false;
    if (WaitForSingleObject(thread.Get(), 60000) != WAIT_OBJECT_0) return false;
    return GetExitCodeThread(thread.Get(), &result) != 0;
}

// Loads GuiObjectCounter.dll (from this program's folder) into the program, once for its life,
// and runs its count there.
bool CountGuiObjects(HANDLE program, DWORD& gdi, DWORD& user) {
    std::wstring counter(MAX_PATH, L'\0');
    counter.resize(GetModuleFileNameW(nullptr, counter.data(), MAX_PATH));
    counter.resize(counter.find_last_of(L'\\') + 1);
    counter += L"GuiObjectCounter.dll";
    const HMODULE local = LoadLibraryW(counter.c_str());
    if (local == nullptr) return false;
    const auto count = reinterpret_cast<std::uintptr_t>(GetProcAddress(local, "CountGuiObjects"));
    if (count == 0) return false;

    const std::size_t bytes = (counter.size() + 1) * sizeof(wchar_t);
    void* path = VirtualAllocEx(program, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (path == nullptr) return false;
    DWORD remote = 0;
    // kernel32 lies at the same address in every process of a session.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    const bool loaded = WriteProcessMemory(program, path, counter.c_str(), bytes, nullptr) &&
                        RunInProgram(program, load, path, remote) && remote != 0;
    VirtualFreeEx(program, path, 0, MEM_RELEASE);
    if (!loaded) return false;
    const std::uintptr_t there = remote + (count - reinterpret_cast<std::uintptr_t>(local));
    DWORD result = 0;
    if (!RunInProgram(program, reinterpret_cast<LPTHREAD_START_ROUTINE>(there), nullptr, result))
        return false;
    gdi = result & 0xFFFF;
    user = result >> 16;
    return true;
}

}  // namespace

int wmain() {
    const HWND window = FindWindowW(nullptr, ProgramTitle);
    if (window == nullptr) {
        std::fprintf(stderr, "no window of the program\n");
        return 1;
    }
    DWORD programId = 0;
    GetWindowThreadProcessId(window, &programId);
    const OwnedKernelHandle program(OpenProcess(PROCESS_ALL_ACCESS, FALSE, programId));
    if (program.Get() == nullptr) {
        std::fprintf(stderr, "the program cannot be opened\n");
        return 1;
    }
    // Handles first: the count inside the program starts threads of its own there.
    const HandleFigures handles = CountHandles(program.Get(), programId);
    DWORD gdi = 0, user = 0;
    if (!CountGuiObjects(program.Get(), gdi, user)) {
        std::fprintf(stderr, "the objects could not be counted inside the program\n");
        return 1;
    }
    std::printf("handles %d\nhandles-of-other-processes %d\nevents %d\ngdi %lu\nuser %lu\n",
                handles.handles, handles.ofOtherProcesses, handles.events, gdi, user);
    return 0;
}
