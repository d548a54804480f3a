#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Colour.h"
#include "ControlFont.h"
#include "ControlSettings.h"
#include "Controls.h"
#include "Handles.h"

namespace lingxi::win32 {

// A single-line edit control whose text sits in a band one line high, centred vertically
// inside its border. The strips above and below the band are part of the frame: painted in the
// box's background colour, and a press there counts as a press on the border.
class EditBox final : public DigitBox {
  public:
    explicit EditBox(EditBoxSettings settings);
    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    // A hidden child of `parent` at `place`; false when the control cannot be made.
    bool Create(HWND parent, const RECT& place);
    HWND Handle() const { return window_; }
    // Moves the box to `place` with its font and text band at the given resolution.
    void Rescale(const RECT& place, Scale scale);

    // Replaces the whole text, even with an equal one, and raises onChanged once.
    void SetText(const Text& text) override;
    // What the box shows in GBK, or a missing text when the box is empty.
    Text GetText() const override;

    // The answer to the control-colour request, which the parent hands on to the box.
    HBRUSH OnControlColour(HDC dc) const;
    // The control's change notification, which the parent hands on to the box.
    void OnChangeNotification();

    // The text changed, by SetText or by the user.
    std::function<void()> onChanged;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    void OnNcPaint(WPARAM region);
    LRESULT OnNcHitTest(LPARAM lParam);
    // The band's rectangle measured from the window's top-left corner.
    RECT TextBandInWindow() const;

    EditBoxSettings settings_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    OwnedBrush background_;
    Scale scale_;
    ControlFont font_;
    int lineHeight_ = 0;
    bool writing_ = false;
};

}  // namespace lingxi::win32
