// What a screen reader hears of lingxi's window, asked the way screen readers ask: through the
// system's accessibility functions from a process of its own. Prints UTF-8 lines, each field
// "key=value" and the fields parted by tabs; tabs, line breaks and backslashes inside a value are
// written \t, \r, \n and \\.
//
//   ScreenReaderClient read   the window's own object ("at=window"), its client area
//                             ("at=client") and each control ("at=X,Y", the control's top-left
//                             corner in the client area) with name, role and value (a value only
//                             where the object has one)
//   ScreenReaderClient watch  "ready" once it listens, then "at=X,Y object=O name=..." for each
//                             name change the window's controls announce, O the object that
//                             raised it: "client" (the client area) or "window"; until it is ended
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t Title[] = L"问问灵犀V2.0";
// A watch ends on its own after this long, should nobody end it.
constexpr UINT WatchLimitMilliseconds = 180000;

std::string ToUtf8(const wchar_t* text, int length) {
    if (text == nullptr || length <= 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Takes over a string the system handed out.
std::string TakeString(BSTR text) {
    std::string bytes = ToUtf8(text, text == nullptr ? 0 : static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return Escaped(bytes);
}

VARIANT Self(LONG child) {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = child;
    return self;
}

std::string Describe(IAccessible* object, LONG child, bool withRoleAndValue) {
    const VARIANT self = Self(child);
    std::string line;
    BSTR name = nullptr;
    line += object->get_accName(self, &name) == S_OK ? "name=" + TakeString(name) : "noname";
    if (!withRoleAndValue) return line;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        line += "\trole=" + std::to_string(role.lVal);
    VariantClear(&role);
    BSTR value = nullptr;
    if (object->get_accValue(self, &value) == S_OK && value != nullptr)
        line += "\tvalue=" + TakeString(value);
    return line;
}

// The control's top-left corner in the main window's client area.
std::string Place(HWND main, HWND control) {
    RECT area{};
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&area), 2);
    return std::to_string(area.left) + "," + std::to_string(area.top);
}

void PrintObject(HWND window, LONG objectId, const std::string& where) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        std::printf("at=%s\tnoobject\n", where.c_str());
        return;
    }
    std::printf("at=%s\t%s\n", where.c_str(), Describe(object, CHILDID_SELF, true).c_str());
    object->Release();
}

BOOL CALLBACK PrintControl(HWND control, LPARAM main) {
    PrintObject(control, OBJID_CLIENT, Place(reinterpret_cast<HWND>(main), control));
    return TRUE;
}

int Read(HWND main) {
    PrintObject(main, OBJID_WINDOW, "window");
    PrintObject(main, OBJID_CLIENT, "client");
    EnumChildWindows(main, &PrintControl, reinterpret_cast<LPARAM>(main));
    return 0;
}

void CALLBACK OnNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG childId, DWORD,
                           DWORD) {
    // Callbacks carry no data of their own: the window is looked up afresh.
    HWND main = FindWindowW(nullptr, Title);
    if (window == nullptr || main == nullptr || GetParent(window) != main) return;
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId),
                                         static_cast<DWORD>(childId), &object, &child)) ||
        object == nullptr)
        return;
    const char* raisedBy = objectId == OBJID_CLIENT   ? "client"
                           : objectId == OBJID_WINDOW ? "window"
                                                      : "other";
    std::printf("at=%s\tobject=%s\t%s\n", Place(main, window).c_str(), raisedBy,
                Describe(object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF, false).c_str());
    std::fflush(stdout);
    VariantClear(&child);
    object->Release();
}

int Watch() {
    // Every process's events, as screen readers listen: Wine delivers none to a hook on one
    // process. The callback keeps to the window's own controls.
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &OnNameChange, 0,
                        0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (hook == nullptr) return 1;
    SetTimer(nullptr, 0, WatchLimitMilliseconds, nullptr);
    std::printf("ready\n");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) break;
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

}  // namespace

int wmain(int argumentCount, wchar_t** arguments) {
    if (argumentCount != 2) return 2;
    const std::wstring mode = arguments[1];
    if (FAILED(CoInitialize(nullptr))) return 1;
    HWND main = FindWindowW(nullptr, Title);
    int result = 3;
    if (main != nullptr) {
        if (mode == L"read") result = Read(main);
        if (mode == L"watch") result = Watch();
    }
    std::fflush(stdout);
    CoUninitialize();
    return result;
}
