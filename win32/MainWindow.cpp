#include "MainWindow.h"

#include "ControlLayout.h"
#include "ControlSettings.h"
#include "FontDescription.h"
#include "GbkCodec.h"
#include "Messages.h"
#include "SystemColour.h"

namespace lingxi::win32 {

namespace {

constexpr LONG PushButtonTypeMask = 0x0F;

bool IsHeld(int key) {
    return GetKeyState(key) < 0;
}

enum Modifier : int { Ctrl = 1, Shift = 2, Alt = 4 };

// The held modifiers as a label's ModifierKeys: 1 Ctrl, 2 Shift, 4 Alt.
int HeldModifiers() {
    return (IsHeld(VK_CONTROL) ? Ctrl : 0) | (IsHeld(VK_SHIFT) ? Shift : 0) |
           (IsHeld(VK_MENU) ? Alt : 0);
}

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

}  // namespace

WNDCLASSEXW MainWindow::ClassDescription(HINSTANCE instance) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    description.lpfnWndProc = &Procedure;
    description.hInstance = instance;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No background brush: the window erases nothing before it paints.
    description.lpszClassName = ClassName;
    return description;
}

MainWindow::MainWindow(HINSTANCE instance, WindowIcons& icons)
    : instance_(instance),
      icons_(icons),
      inFavour_(DigitBoxSettings(Red, Green, FontDescription::BoldWeight)),
      against_(DigitBoxSettings(Green, Red, FontDescription::NormalWeight)),
      explanation_(LabelSettings(ExplanationBytes)),
      verdict_(LabelSettings("")) {}

MainWindow::~MainWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

bool MainWindow::Open() {
    // Centred on the whole primary screen, taskbar included.
    const ScreenPlace place =
        CentredPlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const std::wstring title = FromGbk(WindowTitleBytes);
    CreateWindowExW(0, ClassName, title.c_str(), Style, place.left, place.top, OuterWidth,
                    OuterHeight, nullptr, nullptr, instance_, this);
    if (window_ == nullptr) return false;

    // The window made on the primary screen tells its resolution; it is centred again at the
    // size it has there.
    scale_ = resolution_.OfWindow(window_);
    const SIZE size = ScaledOuterSize();
    const ScreenPlace scaledPlace = CentredPlace(GetSystemMetrics(SM_CXSCREEN),
                                                 GetSystemMetrics(SM_CYSCREEN), size.cx, size.cy);
    RECT outer{};
    GetWindowRect(window_, &outer);
    if (outer.right - outer.left != size.cx || outer.bottom - outer.top != size.cy ||
        outer.left != scaledPlace.left || outer.top != scaledPlace.top)
        SetWindowPos(window_, nullptr, scaledPlace.left, scaledPlace.top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);

    if (!CreateControls()) {
        DestroyWindow(window_);
        return false;
    }

    // The label made last lies on top, and each control made before it just below the next.
    const std::array<HWND, 5> controls = ControlHandles();
    HWND above = HWND_TOP;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        SetWindowPos(*it, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = *it;
    }

    // Fonts, cursors and icons at the window's resolution.
    if (!scale_.IsBase()) LayOutControls();
    LoadScaledPictures();
    screenReaders_.Describe(window_, controls);

    for (HWND control : controls) ShowWindow(control, SW_SHOWNA);
    // From here on the window's end is the program's end.
    endsProgram_ = true;
    // Activation gives the window the focus, which it passes on to the ask button.
    ShowWindow(window_, SW_SHOW);
    return window_ != nullptr && IsWindow(window_);
}

bool MainWindow::CreateControls() {
    return inFavour_.Create(window_, PlaceOf(InFavourBoxIndex)) &&
           against_.Create(window_, PlaceOf(AgainstBoxIndex)) &&
           ask_.Create(window_, PlaceOf(AskButtonIndex), FromGbk(AskCaptionBytes),
                       ControlLayout[AskButtonIndex].tabStop) &&
           explanation_.Create(window_, PlaceOf(ExplanationIndex)) &&
           verdict_.Create(window_, PlaceOf(VerdictIndex));
}

std::array<HWND, 5> MainWindow::ControlHandles() const {
    return {inFavour_.Handle(), against_.Handle(), ask_.Handle(), explanation_.Handle(),
            verdict_.Handle()};
}

bool MainWindow::Addresses(HWND target) const {
    if (target == nullptr) return false;
    if (target == window_) return true;
    for (HWND control : ControlHandles())
        if (control == target) return true;
    return false;
}

TransLabel* MainWindow::LabelIn(HWND target) {
    if (target == explanation_.Handle()) return &explanation_;
    if (target == verdict_.Handle()) return &verdict_;
    return nullptr;
}

HWND MainWindow::NextTabStop(HWND from, bool backwards) const {
    const std::array<HWND, 5> controls = ControlHandles();
    const int count = static_cast<int>(controls.size());
    int at = backwards ? count : -1;
    for (int i = 0; i < count; ++i)
        if (controls[static_cast<std::size_t>(i)] == from) at = i;
    for (int step = 1; step <= count; ++step) {
        const int index = ((backwards ? at - step : at + step) % count + count) % count;
        HWND candidate = controls[static_cast<std::size_t>(index)];
        if (candidate != nullptr && IsWindowVisible(candidate) && IsWindowEnabled(candidate) &&
            (GetWindowLongW(candidate, GWL_STYLE) & WS_TABSTOP) != 0)
            return candidate;
    }
    return nullptr;
}

bool MainWindow::FocusedControlClaims(const MSG& message) const {
    HWND focus = GetFocus();
    if (focus == nullptr || focus == window_ || !Addresses(focus)) return false;
    MSG copy = message;
    const LRESULT code =
        SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&copy));
    if ((code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return true;
    return message.wParam == VK_TAB && (code & DLGC_WANTTAB) != 0;
}

HWND MainWindow::DefaultPushButton() const {
    const auto isDefault = [](HWND control) {
        return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control) &&
               (GetWindowLongW(control, GWL_STYLE) & PushButtonTypeMask) == BS_DEFPUSHBUTTON;
    };
    HWND focus = GetFocus();
    if (Addresses(focus) && isDefault(focus)) return focus;
    for (HWND control : ControlHandles())
        if (isDefault(control)) return control;
    return nullptr;
}

bool MainWindow::PreprocessInput(const MSG& message) {
    if (IsKeyMessage(message.message) && message.hwnd != window_ && !IsWindowEnabled(message.hwnd))
        return false;

    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        const int modifiers = HeldModifiers();
        const auto key = static_cast<UINT>(message.wParam);
        const bool tab = key == VK_TAB && (modifiers == 0 || modifiers == Shift);
        const bool enter = key == VK_RETURN && modifiers == 0;
        const bool escape = key == VK_ESCAPE && modifiers == 0;
        if ((tab || enter || escape) && !FocusedControlClaims(message)) {
            if (tab) {
                if (HWND next = NextTabStop(GetFocus(), modifiers == Shift)) SetFocus(next);
                return true;
            }
            if (escape) {
                // The same close request as the caption's close button.
                SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
                return true;
            }
            // Enter presses only a default push button, and moves no focus.
            if (HWND button = DefaultPushButton(); button == ask_.Handle())
                ask_.OnClickNotification();
        }
    }

    // The controls' own input events fire before the control sees the input. Of them only
    // LeftPressed of the labels is bound.
    if (message.message == WM_LBUTTONDOWN) {
        if (TransLabel* label = LabelIn(message.hwnd); label != nullptr && label->leftPressed) {
            const int x = LOWORD(message.lParam);
            const int y = HIWORD(message.lParam);
            const std::optional<bool> goOn = label->leftPressed(x, y, HeldModifiers());
            if (goOn == false) return true;
        }
    }
    return window_ == nullptr || !IsWindow(window_);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_;
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            // Nothing to erase: the paint covers every pixel.
            return 1;
        case WM_ACTIVATE:
            OnActivate(wParam);
            break;
        case WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            return OnControlColour(message, reinterpret_cast<HDC>(wParam),
                                   reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_NCDESTROY:
            OnNcDestroy();
            break;
        case ScreenResolution::ChangedMessage:
            OnResolutionChanged(wParam, lParam);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void MainWindow::OnPaint() {
    PaintSession paint(window_);
    const RECT& box = paint.Area();
    if (IsRectEmpty(&box) || paint.Dc() == nullptr) return;
    // Decoded once and scaled once for the window's resolution; a picture that does not decode
    // is tried again at the next paint.
    const JpegPicture* picture = background_.At(BackgroundPictureData(instance_), scale_);
    if (picture == nullptr) {
        FillRect(paint.Dc(), &box, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    OwnedMemoryDc source(CreateCompatibleDC(paint.Dc()));
    if (!source) return;
    SelectedObject selected(source.Get(), picture->Bitmap());
    RECT client{};
    GetClientRect(window_, &client);
    const int width = picture->Width();
    const int height = picture->Height();
    // Tiled from the top-left corner in the picture's scaled size; only the tiles that meet the
    // area are drawn.
    for (int y = 0; y < client.bottom; y += height) {
        for (int x = 0; x < client.right; x += width) {
            const RECT tile{x, y, x + width, y + height};
            RECT meeting{};
            if (IntersectRect(&meeting, &tile, &box))
                BitBlt(paint.Dc(), x, y, width, height, source.Get(), 0, 0, SRCCOPY);
        }
    }
}

void MainWindow::OnActivate(WPARAM state) {
    if (LOWORD(state) != WA_INACTIVE) return;
    HWND focus = GetFocus();
    if (focus != window_ && Addresses(focus)) lastFocus_ = focus;
}

void MainWindow::OnSetFocus() {
    // The focus goes on to the control that had it, or else to the first Tab stop.
    if (lastFocus_ != nullptr && IsWindow(lastFocus_) && Addresses(lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    if (HWND first = NextTabStop(nullptr, false)) SetFocus(first);
}

void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    const UINT notification = HIWORD(wParam);
    if (control == nullptr) return;
    if (control == ask_.Handle() && notification == BN_CLICKED) ask_.OnClickNotification();
    if (control == inFavour_.Handle() && notification == EN_CHANGE)
        inFavour_.OnChangeNotification();
    if (control == against_.Handle() && notification == EN_CHANGE) against_.OnChangeNotification();
}

LRESULT MainWindow::OnControlColour(UINT message, HDC dc, HWND control) {
    if (control == inFavour_.Handle())
        return reinterpret_cast<LRESULT>(inFavour_.OnControlColour(dc));
    if (control == against_.Handle())
        return reinterpret_cast<LRESULT>(against_.OnControlColour(dc));
    return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
}

bool MainWindow::OnSetCursor(HWND under, UINT hitTest) {
    if (hitTest != HTCLIENT) return false;
    const ControlCursor* cursor = nullptr;
    if (under == ask_.Handle()) cursor = &askCursor_;
    if (under == explanation_.Handle()) cursor = &explanationCursor_;
    if (under == verdict_.Handle()) cursor = &verdictCursor_;
    if (cursor == nullptr) return false;
    SetCursor(cursor->Handle());
    return true;
}

void MainWindow::OnNcDestroy() {
    // The controls are gone; their pointers and the picture go with the window.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    askCursor_.Release();
    explanationCursor_.Release();
    verdictCursor_.Release();
    background_.Release();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
    lastFocus_ = nullptr;
    // A window that never opened ends nothing: a quit request now would also dismiss the error
    // box of the failed start at once.
    if (endsProgram_) PostQuitMessage(0);
}

}  // namespace lingxi::win32
