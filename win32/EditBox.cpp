#include "EditBox.h"

#include <uxtheme.h>

#include <string>

#include "GbkCodec.h"
#include "SystemColour.h"

namespace lingxi::win32 {

namespace {

DWORD AlignmentStyle(std::int32_t horizontalAlignment) {
    switch (horizontalAlignment) {
        case 1:
            return ES_CENTER;
        case 2:
            return ES_RIGHT;
        default:
            return ES_LEFT;
    }
}

// The height of "W" in the font: one line of the box's text.
int LineHeight(HWND window, HFONT font) {
    BorrowedDc dc(window, BorrowedDc::Covering::Client);
    if (dc.Dc() == nullptr) return 0;
    SelectedObject selected(dc.Dc(), font);
    SIZE extent{};
    if (!GetTextExtentPoint32W(dc.Dc(), L"W", 1, &extent)) return 0;
    return static_cast<int>(extent.cy);
}

}  // namespace

EditBox::EditBox(EditBoxSettings settings)
    : settings_(std::move(settings)), font_(settings_.font, scale_) {}

bool EditBox::Create(HWND parent, const RECT& place) {
    DWORD style =
        WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | AlignmentStyle(settings_.horizontalAlignment);
    if (settings_.hideSelection == 0) style |= ES_NOHIDESEL;
    const DWORD extendedStyle = settings_.border == 1 ? WS_EX_CLIENTEDGE : 0;
    window_ = CreateWindowExW(
        extendedStyle, L"EDIT", L"", style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (window_ == nullptr) return false;
    // The box keeps its own look, sunken edge and coloured strips, under any visual style.
    SetWindowTheme(window_, L"", L"");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));

    background_.Reset(CreateSolidBrush(ToColorRef(settings_.backColour)));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    lineHeight_ = LineHeight(window_, font_.Handle());
    // The frame recalculated with the font in place: this is where the text band is made.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (settings_.maxLength > 0) SendMessageW(window_, EM_SETLIMITTEXT, settings_.maxLength, 0);
    SendMessageW(window_, EM_SETSEL, 0, 0);
    SendMessageW(window_, EM_SCROLLCARET, 0, 0);
    return true;
}

void EditBox::Rescale(const RECT& place, Scale scale) {
    if (window_ == nullptr) return;
    scale_ = scale;
    font_ = ControlFont(settings_.font, scale_);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    lineHeight_ = LineHeight(window_, font_.Handle());
    // The frame recalculated at the new size and line height: the band follows.
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

void EditBox::SetText(const Text& text) {
    // The control's own notification of this write is swallowed; the box raises one of its own.
    writing_ = true;
    SetWindowTextW(window_, FromGbk(text).c_str());
    writing_ = false;
    if (onChanged) onChanged();
}

Text EditBox::GetText() const {
    const std::wstring text = WindowText(window_);
    if (text.empty()) return Text::Missing();
    return Text::FromBytes(ToGbk(text));
}

HBRUSH EditBox::OnControlColour(HDC dc) const {
    SetTextColor(dc, ToColorRef(settings_.textColour));
    SetBkColor(dc, ToColorRef(settings_.backColour));
    return background_.Get();
}

void EditBox::OnChangeNotification() {
    if (writing_) return;
    if (onChanged) onChanged();
}

LRESULT CALLBACK EditBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<EditBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCALCSIZE:
            return box->OnNcCalcSize(wParam, lParam);
        case WM_NCPAINT:
            box->OnNcPaint(wParam);
            return 0;
        case WM_NCHITTEST:
            return box->OnNcHitTest(lParam);
        case WM_NCDESTROY: {
            const LRESULT result = box->CallOriginal(message, wParam, lParam);
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(box->original_));
            box->window_ = nullptr;
            return result;
        }
        default:
            return box->CallOriginal(message, wParam, lParam);
    }
}

LRESULT EditBox::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT EditBox::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallOriginal(WM_NCCALCSIZE, wParam, lParam);
    // The first rectangle now holds the inside of the border; the band is one line of it.
    RECT& inner = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                         : *reinterpret_cast<RECT*>(lParam);
    const int innerHeight = inner.bottom - inner.top;
    if (lineHeight_ <= 0 || lineHeight_ >= innerHeight) return result;
    inner.top += (innerHeight - lineHeight_) / 2;
    inner.bottom = inner.top + lineHeight_;
    return result;
}

RECT EditBox::TextBandInWindow() const {
    RECT window{};
    GetWindowRect(window_, &window);
    RECT band{};
    GetClientRect(window_, &band);
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&band), 2);
    OffsetRect(&band, -window.left, -window.top);
    return band;
}

void EditBox::OnNcPaint(WPARAM region) {
    {
        // The whole frame outside the band in the background colour, then the border over it.
        BorrowedDc dc(window_, BorrowedDc::Covering::WholeWindow);
        if (dc.Dc() != nullptr) {
            RECT window{};
            GetWindowRect(window_, &window);
            const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
            const RECT band = TextBandInWindow();
            ExcludeClipRect(dc.Dc(), band.left, band.top, band.right, band.bottom);
            FillRect(dc.Dc(), &whole, background_.Get());
        }
    }
    CallOriginal(WM_NCPAINT, region, 0);
    // The strips once more over whatever the border's drawing put inside the edge, which the
    // band spans from side to side: a visual style may paint the whole frame.
    BorrowedDc dc(window_, BorrowedDc::Covering::WholeWindow);
    if (dc.Dc() == nullptr) return;
    RECT window{};
    GetWindowRect(window_, &window);
    const RECT band = TextBandInWindow();
    const int edge = band.left;
    const RECT above{band.left, edge, band.right, band.top};
    const RECT below{band.left, band.bottom, band.right, window.bottom - window.top - edge};
    FillRect(dc.Dc(), &above, background_.Get());
    FillRect(dc.Dc(), &below, background_.Get());
}

LRESULT EditBox::OnNcHitTest(LPARAM lParam) {
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT window{};
    GetWindowRect(window_, &window);
    if (!PtInRect(&window, at)) return HTNOWHERE;
    RECT band = TextBandInWindow();
    OffsetRect(&band, window.left, window.top);
    // The strips and the edge are border: a press there gives no caret and no focus.
    if (!PtInRect(&band, at)) return HTBORDER;
    return HTCLIENT;
}

}  // namespace lingxi::win32
