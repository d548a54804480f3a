/*
 * Wraps the standard accessible object that the system makes for a window and changes only what it
 * says of the control itself. Make creates the standard object for a window and object id and
 * hands out the wrapper. Every IDispatch and IAccessible call is passed on to that object, except
 * the name and role of the control itself, which come from the AccessibleDescription. The wrapper
 * also answers IOleWindow with the window it was made for, and it frees itself on the last
 * Release.
 */
#include "AccessibleControl.h"

#include <memory>
#include <utility>

#include "GbkCodec.h"

namespace lingxi::win32 {

namespace {

// An empty variant counts as the object itself, as does VT_I4 with CHILDID_SELF. Any other id,
// such as VT_I4 3, or any other variant type, names a child.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF);
}

// A string the caller frees, or an error when there is no memory for it.
HRESULT HandOut(const std::wstring& text, BSTR* out) {
    // A null out pointer gives E_POINTER before anything is allocated.
    if (out == nullptr) return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // The length is passed explicitly, so the whole wstring is copied. A failed allocation leaves
    // *out null and reports E_OUTOFMEMORY.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// Gives an empty pointer when the standard object can't be created or comes back null, so the
// caller has nothing to hand out.
ComPtr<IAccessible> AccessibleControl::Make(HWND window, LONG objectId,
                                            AccessibleDescription description) {
    ComPtr<IAccessible> standard;
    // The standard object is made for the same window and object id, so the calls passed on
    // describe the same control.
    if (FAILED(CreateStdAccessibleObject(window, objectId, IID_IAccessible,
                                         reinterpret_cast<void**>(standard.Receive()))) ||
        !standard)
        return {};
    // The first reference goes to the caller; the last Release frees the object.
    auto control =
        std::make_unique<AccessibleControl>(window, std::move(standard), std::move(description));
    return ComPtr<IAccessible>::Adopt(control.release());
}

AccessibleControl::AccessibleControl(HWND window, ComPtr<IAccessible> standard,
                                     AccessibleDescription description)
    : window_(window), standard_(std::move(standard)), description_(std::move(description)) {}

HRESULT AccessibleControl::QueryInterface(REFIID interfaceId, void** object) {
    if (object == nullptr) return E_POINTER;
    // IUnknown, IDispatch and IAccessible all give the IAccessible base, so every request for
    // IUnknown yields the same pointer. IOleWindow gets its own base, and the reference added
    // below belongs to the caller.
    if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IDispatch) ||
        IsEqualIID(interfaceId, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(interfaceId, IID_IOleWindow)) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleControl::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleControl::Release() {
    // The count returned by the decrement decides, not a fresh read of references_, which would no
    // longer exist after delete this.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// The IDispatch methods pass straight through to the standard object.
HRESULT AccessibleControl::GetTypeInfoCount(UINT* count) {
    return standard_->GetTypeInfoCount(count);
}

HRESULT AccessibleControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}

HRESULT AccessibleControl::GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                         LCID locale, DISPID* ids) {
    return standard_->GetIDsOfNames(interfaceId, names, count, locale, ids);
}

HRESULT AccessibleControl::Invoke(DISPID member, REFIID interfaceId, LCID locale, WORD flags,
                                  DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                  UINT* argumentError) {
    return standard_->Invoke(member, interfaceId, locale, flags, parameters, result, exception,
                             argumentError);
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}

HRESULT AccessibleControl::get_accChildCount(LONG* count) {
    return standard_->get_accChildCount(count);
}

HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    // Names of children always come from the standard object. Fixed hands out the stored
    // fixedName, and WindowText reads window_'s text anew on each call, so it follows later
    // changes. Standard, and any value outside the three cases, falls through to the standard
    // object.
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    switch (description_.name) {
        case AccessibleName::Fixed:
            return HandOut(description_.fixedName, name);
        case AccessibleName::WindowText:
            return HandOut(WindowText(window_), name);
        case AccessibleName::Standard:
            break;
    }
    return standard_->get_accName(child, name);
}

// From here on, value, description, state, help, focus, selection, location, navigation and
// actions all pass through unchanged.
HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    return standard_->get_accValue(child, value);
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    return standard_->get_accDescription(child, description);
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    // The role is overridden only for the control itself and only when description_.role holds a
    // value. E_POINTER is checked before the variant is written.
    if (!IsSelf(child) || !description_.role) return standard_->get_accRole(child, role);
    if (role == nullptr) return E_POINTER;
    VariantInit(role);
    role->vt = VT_I4;
    role->lVal = *description_.role;
    return S_OK;
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    return standard_->get_accState(child, state);
}

HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}

HRESULT AccessibleControl::get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) {
    return standard_->get_accHelpTopic(helpFile, child, topic);
}

HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT AccessibleControl::get_accFocus(VARIANT* focus) {
    return standard_->get_accFocus(focus);
}

HRESULT AccessibleControl::get_accSelection(VARIANT* selection) {
    return standard_->get_accSelection(selection);
}

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}

HRESULT AccessibleControl::accSelect(LONG flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}

HRESULT AccessibleControl::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                       VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT AccessibleControl::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}

HRESULT AccessibleControl::accHitTest(LONG left, LONG top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}

HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}

HRESULT AccessibleControl::put_accName(VARIANT child, BSTR name) {
    return standard_->put_accName(child, name);
}

HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

// Gives the window the object was made for.
HRESULT AccessibleControl::GetWindow(HWND* window) {
    if (window == nullptr) return E_POINTER;
    *window = window_;
    return S_OK;
}

// There is no context help, so every call returns E_NOTIMPL.
HRESULT AccessibleControl::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

}  // namespace lingxi::win32
