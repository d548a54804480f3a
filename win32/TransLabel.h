#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Colour.h"
#include "ControlSettings.h"
#include "Controls.h"
#include "Scale.h"
#include "Text.h"

namespace lingxi::win32 {

// A label that draws only the glyphs of its text, so whatever lies beneath shows through: a
// child window that paints no background and that the parent's clipping leaves out
// (WS_EX_TRANSPARENT). It never takes the focus. Each setter has the new look on the screen
// before it returns.
class TransLabel final : public Label {
  public:
    static constexpr const wchar_t* ClassName = L"LingxiTransLabel";
    static WNDCLASSEXW ClassDescription(HINSTANCE instance);

    explicit TransLabel(TransLabelSettings settings);
    TransLabel(const TransLabel&) = delete;
    TransLabel& operator=(const TransLabel&) = delete;

    // A hidden child of `parent` at `place`; false when the control cannot be made.
    bool Create(HWND parent, const RECT& place);
    HWND Handle() const { return window_; }
    // Moves the label to `place` with its font and text effect at the given resolution.
    void Rescale(const RECT& place, Scale scale);

    // A missing text is stored as the empty one.
    void SetText(const Text& text) override;
    void SetTextColour(Colour colour) override;

    // Fired by the main window when the left button goes down over the label, with the press
    // position in the label and the held keys (1 Ctrl, 2 Shift, 4 Alt). An explicit false ends
    // the press there.
    std::function<std::optional<bool>(int x, int y, int keys)> leftPressed;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    // Paints the background beneath the label afresh and then the label and whatever else
    // meets it, bottom up, right away, so nothing of the old text survives.
    void RedrawOverBackground();

    TransLabelSettings settings_;
    Scale scale_;
    HWND window_ = nullptr;
};

}  // namespace lingxi::win32
