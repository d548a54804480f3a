#pragma once

#include <oleacc.h>
#include <windows.h>

#include <optional>
#include <string>

#include "ComPtr.h"

namespace lingxi::win32 {

// Where a control's name for screen readers comes from.
enum class AccessibleName {
    // The window system's standard object names it.
    Standard,
    // A name of its own that never changes, such as a digit box's.
    Fixed,
    // The text the window holds at the moment it is asked, such as a label's.
    WindowText,
};

// What screen readers are told of a control beyond what the standard object knows.
struct AccessibleDescription {
    AccessibleName name = AccessibleName::Standard;
    // The name when it is `Fixed`.
    std::wstring fixedName{};
    // One of the ROLE_SYSTEM_ roles, or the standard object's.
    std::optional<long> role{};
};

// A window's client area, or the window itself, as screen readers see it: the window system's
// standard object for it, answering every question itself except the name and the role its
// description gives.
class AccessibleControl final : public IAccessible, public IOleWindow {
  public:
    // The object for `window`'s client area (OBJID_CLIENT) or the window itself
    // (OBJID_WINDOW), holding its first reference; empty when the standard object cannot be made.
    static ComPtr<IAccessible> Make(HWND window, LONG objectId, AccessibleDescription description);

    AccessibleControl(HWND window, ComPtr<IAccessible> standard, AccessibleDescription description);
    // Called by the last Release only.
    ~AccessibleControl() = default;
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                            LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID interfaceId, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) override;

  private:
    HWND window_;
    ComPtr<IAccessible> standard_;
    AccessibleDescription description_;
    LONG references_ = 1;
};

}  // namespace lingxi::win32
