// The main window at the resolution of the screen it is on: its size, its controls' places and
// fonts, its cursors and icons, all by the one rule of Scale.h.
#include "ControlLayout.h"
#include "MainWindow.h"

namespace lingxi::win32 {

SIZE MainWindow::ScaledOuterSize() const {
    // At 96 DPI the outer rectangle is the fixed one, whatever frame the system draws.
    if (scale_.IsBase()) return SIZE{OuterWidth, OuterHeight};
    return resolution_.OuterSize(SIZE{ClientWidthAt(scale_), ClientHeightAt(scale_)}, Style, 0,
                                 scale_);
}

RECT MainWindow::PlaceOf(std::size_t index) const {
    const ScaledPlace place = PlaceAt(ControlLayout[index], scale_);
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

void MainWindow::LayOutControls() {
    inFavour_.Rescale(PlaceOf(InFavourBoxIndex), scale_);
    against_.Rescale(PlaceOf(AgainstBoxIndex), scale_);
    ask_.Rescale(PlaceOf(AskButtonIndex), scale_);
    explanation_.Rescale(PlaceOf(ExplanationIndex), scale_);
    verdict_.Rescale(PlaceOf(VerdictIndex), scale_);
}

void MainWindow::LoadScaledPictures() {
    // At 96 DPI each cursor keeps the size it is stored at; elsewhere the system's cursor size.
    const int cursorSize =
        scale_.IsBase() ? ControlCursor::StoredSize : resolution_.Metric(SM_CXCURSOR, scale_);
    askCursor_ = ControlCursor(instance_, PointerPicture::Ask, cursorSize);
    explanationCursor_ = ControlCursor(instance_, PointerPicture::Explanation, cursorSize);
    verdictCursor_ = ControlCursor(instance_, PointerPicture::Verdict, cursorSize);

    icons_.Load(instance_, scale_.IsBase() ? ProgramIconArt::Classic : ProgramIconArt::EverySize,
                resolution_.Metric(SM_CXICON, scale_), resolution_.Metric(SM_CXSMICON, scale_));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_.Large()));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_.Small()));
}

void MainWindow::OnResolutionChanged(WPARAM wParam, LPARAM lParam) {
    // The resolution the message brings, not the window's own: the system may give the window's
    // new one only after the message is handled, and a system that keeps every window at one
    // resolution never gives another.
    const Scale scale(LOWORD(wParam));
    if (scale != scale_) {
        scale_ = scale;
        LayOutControls();
        LoadScaledPictures();
    }
    // The rectangle the system suggests for the new screen.
    if (const auto* suggested = reinterpret_cast<const RECT*>(lParam)) {
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace lingxi::win32
