// Loaded into a running program by ProcessFigures, counts the program's GDI and USER objects,
// which Wine does not count for GetGuiResources. Under Wine a handle's index alone, with no
// generation in its upper half, names the object in that place of the process's tables, so every
// index is asked whether it holds an object of this process.
#include <windows.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t HandleIndices = 0x10000;

DWORD CountGdiObjects() {
    DWORD count = 0;
    for (std::uintptr_t index = 1; index < HandleIndices; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
    return count;
}

// Windows, menus, cursors and icons of this process.
DWORD CountUserObjects() {
    const DWORD self = GetCurrentProcessId();
    DWORD count = 0;
    for (std::uintptr_t index = 1; index < HandleIndices; ++index) {
        const auto window = reinterpret_cast<HWND>(index);
        if (IsWindow(window)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == self) ++count;
            continue;
        }
        if (IsMenu(reinterpret_cast<HMENU>(index))) {
            ++count;
            continue;
        }
        ICONINFO icon{};
        if (GetIconInfo(reinterpret_cast<HICON>(index), &icon)) {
            // The copies of the icon's pictures that GetIconInfo made are ours to delete.
            if (icon.hbmMask != nullptr) DeleteObject(icon.hbmMask);
            if (icon.hbmColor != nullptr) DeleteObject(icon.hbmColor);
            ++count;
        }
    }
    return count;
}

}  // namespace

// The thread procedure ProcessFigures starts in the program: GDI objects in the lower half of
// the result, USER objects in the upper.
extern "C" __declspec(dllexport) DWORD WINAPI CountGuiObjects(void*) {
    const DWORD gdi = CountGdiObjects();
    const DWORD user = CountUserObjects();
    return (gdi & 0xFFFF) | (user << 16);
}
