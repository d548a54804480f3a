#include "TransLabel.h"

#include <string>
#include <vector>

#include "ControlAccessibility.h"
#include "ControlFont.h"
#include "GbkCodec.h"
#include "Handles.h"
#include "SystemColour.h"

namespace lingxi::win32 {

namespace {

enum class TextEffect : std::int32_t { None = 0, Engraved = 1, Embossed = 2, Shadow = 3 };

constexpr COLORREF WhiteCopy = RGB(255, 255, 255);
constexpr COLORREF BlackCopy = RGB(0, 0, 0);

UINT LayoutFormat(const TransLabelSettings& settings) {
    // No DT_NOPREFIX: "&" marks a mnemonic. No DT_EXPANDTABS. No clipping to the layout
    // rectangle; the label's own area still bounds the drawing.
    UINT format = DT_NOCLIP;
    switch (settings.horizontalAlignment) {
        case 1:
            format |= DT_CENTER;
            break;
        case 2:
            format |= DT_RIGHT;
            break;
        default:
            format |= DT_LEFT;
            break;
    }
    if (settings.wordWrap == 1) return format | DT_WORDBREAK;
    format |= DT_SINGLELINE;
    switch (settings.verticalAlignment) {
        case 1:
            return format | DT_VCENTER;
        case 2:
            return format | DT_BOTTOM;
        default:
            return format | DT_TOP;
    }
}

// The window's top-level window: the first one up the parent chain that is a pop-up window or
// has no parent.
HWND TopLevelOf(HWND window) {
    HWND current = window;
    for (;;) {
        if ((GetWindowLongW(current, GWL_STYLE) & WS_POPUP) != 0) return current;
        HWND parent = GetParent(current);
        if (parent == nullptr) return current;
        current = parent;
    }
}

// Every visible window below `parent`, each level from the top of the z-order down, with a
// window's own children listed ahead of it.
void ListVisibleDescendants(HWND parent, std::vector<HWND>& list) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        ListVisibleDescendants(child, list);
        list.push_back(child);
    }
}

}  // namespace

WNDCLASSEXW TransLabel::ClassDescription(HINSTANCE instance) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_DBLCLKS;
    description.lpfnWndProc = &Procedure;
    description.hInstance = instance;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No background brush: the label erases nothing.
    description.lpszClassName = ClassName;
    return description;
}

TransLabel::TransLabel(TransLabelSettings settings) : settings_(std::move(settings)) {
    if (settings_.text.IsMissing()) settings_.text = Text::FromBytes("");
}

bool TransLabel::Create(HWND parent, const RECT& place) {
    window_ = CreateWindowExW(
        WS_EX_TRANSPARENT, ClassName, FromGbk(settings_.text).c_str(), WS_CHILD, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parent, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
    return window_ != nullptr;
}

void TransLabel::Rescale(const RECT& place, Scale scale) {
    if (window_ == nullptr) return;
    scale_ = scale;
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void TransLabel::SetText(const Text& text) {
    settings_.text = Text::FromBytes(text.Bytes());
    SetWindowTextW(window_, FromGbk(settings_.text).c_str());
    RedrawOverBackground();
    // Screen readers read the new text out, even when it is the same as before.
    ControlAccessibility::AnnounceNameChange(window_);
}

void TransLabel::SetTextColour(Colour colour) {
    settings_.textColour = colour;
    RedrawOverBackground();
}

void TransLabel::RedrawOverBackground() {
    if (window_ == nullptr) return;
    HWND top = TopLevelOf(window_);
    RECT onScreen{};
    GetWindowRect(window_, &onScreen);
    // The background afresh over the label's whole area, old text included.
    RECT inTop = onScreen;
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&inTop), 2);
    RedrawWindow(top, &inTop, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Then every window that meets the label, from the bottom of the z-order up, each before
    // its own children: the label among them draws its new look here.
    std::vector<HWND> windows;
    ListVisibleDescendants(top, windows);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        RECT area{};
        GetWindowRect(*it, &area);
        RECT meeting{};
        if (!IntersectRect(&meeting, &area, &onScreen)) continue;
        // In the window's client coordinates; RDW_FRAME takes in the part on its frame.
        POINT clientOrigin{0, 0};
        ClientToScreen(*it, &clientOrigin);
        OffsetRect(&meeting, -clientOrigin.x, -clientOrigin.y);
        RedrawWindow(*it, &meeting, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN);
    }
    // One more paint of the whole label, later, by the event loop.
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK TransLabel::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* label = reinterpret_cast<TransLabel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (label == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            label->OnPaint();
            return 0;
        case WM_ERASEBKGND:
            // Nothing is erased: the picture beneath shows through.
            return 1;
        case WM_NCDESTROY:
            label->window_ = nullptr;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void TransLabel::OnPaint() {
    PaintSession paint(window_);
    const std::wstring text = WindowText(window_);
    if (text.empty() || paint.Dc() == nullptr) return;

    // A font made for this paint goes with it.
    const ControlFont font(settings_.font, scale_);
    SelectedObject selected(paint.Dc(), font.Handle());
    SetBkMode(paint.Dc(), TRANSPARENT);
    const UINT format = LayoutFormat(settings_);
    RECT layout{};
    GetClientRect(window_, &layout);

    const auto draw = [&](COLORREF colour, int right, int down) {
        RECT moved = layout;
        OffsetRect(&moved, right, down);
        SetTextColor(paint.Dc(), colour);
        DrawTextW(paint.Dc(), text.c_str(), static_cast<int>(text.size()), &moved, format);
    };
    // The effects' offsets are those of 96 DPI, scaled with the text.
    const int step = scale_.Of(1);
    int textRight = 0;
    int textDown = 0;
    switch (static_cast<TextEffect>(settings_.effect)) {
        case TextEffect::Engraved:
            draw(WhiteCopy, step, step);
            break;
        case TextEffect::Embossed:
            draw(WhiteCopy, 0, 0);
            textRight = step;
            textDown = step;
            break;
        case TextEffect::Shadow:
            draw(BlackCopy, scale_.Of(2), scale_.Of(2));
            break;
        default:
            break;
    }
    draw(ToColorRef(settings_.textColour), textRight, textDown);
}

}  // namespace lingxi::win32
