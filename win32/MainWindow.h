#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "Button.h"
#include "ControlsForScreenReaders.h"
#include "EditBox.h"
#include "EmbeddedResources.h"
#include "ScaledBackground.h"
#include "ScreenResolution.h"
#include "TransLabel.h"
#include "WindowIcons.h"

namespace lingxi::win32 {

// The program's only window: a fixed dialog-framed window whose client area is covered by the
// tiled background picture, with the two digit boxes, the ask button and the two see-through
// labels on it. The event loop hands it every message for itself and its controls first
// (PreprocessInput).
class MainWindow {
  public:
    static constexpr const wchar_t* ClassName = L"LingxiMainWindow";
    static constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    static WNDCLASSEXW ClassDescription(HINSTANCE instance);

    MainWindow(HINSTANCE instance, WindowIcons& icons);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window centred on the primary screen with its controls, shows it and lets the
    // focus go to the ask button. False when the window could not be made.
    bool Open();

    // Whether a message is addressed to this window or one of its five controls.
    bool Addresses(HWND target) const;
    // Tab, Shift+Tab, Enter and Esc, then the labels' LeftPressed, before the target sees the
    // message. True when the message is used up.
    bool PreprocessInput(const MSG& message);

    EditBox& InFavourBox() { return inFavour_; }
    EditBox& AgainstBox() { return against_; }
    Button& AskButton() { return ask_; }
    TransLabel& Explanation() { return explanation_; }
    TransLabel& Verdict() { return verdict_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateControls();
    void OnPaint();
    void OnActivate(WPARAM state);
    void OnSetFocus();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    // The boxes' colour requests, handed on to the boxes.
    LRESULT OnControlColour(UINT message, HDC dc, HWND control);
    bool OnSetCursor(HWND under, UINT hitTest);
    void OnNcDestroy();

    // At the window's resolution (MainWindowScale.cpp): the outer size, the controls' places
    // and fonts, the cursors and the icons; a move to a screen of another resolution.
    SIZE ScaledOuterSize() const;
    RECT PlaceOf(std::size_t index) const;
    void LayOutControls();
    void LoadScaledPictures();
    void OnResolutionChanged(WPARAM wParam, LPARAM lParam);

    std::array<HWND, 5> ControlHandles() const;
    // The next Tab stop after `from` in the Tab order, or the one before it: a visible,
    // enabled control with the tab-stop style. Every tab-order value is 0, so the order is the
    // creation order. From a window that is no control, the first (or last) stop; nothing when
    // there is no stop.
    HWND NextTabStop(HWND from, bool backwards) const;
    // Whether the control with the focus wants the key of this message for itself.
    bool FocusedControlClaims(const MSG& message) const;
    HWND DefaultPushButton() const;
    // The label living in `target`, if it is one.
    TransLabel* LabelIn(HWND target);

    HINSTANCE instance_;
    WindowIcons& icons_;
    HWND window_ = nullptr;
    EditBox inFavour_;
    EditBox against_;
    Button ask_;
    TransLabel explanation_;
    TransLabel verdict_;
    ScreenResolution resolution_;
    Scale scale_;
    ScaledBackground background_;
    ControlCursor askCursor_;
    ControlCursor explanationCursor_;
    ControlCursor verdictCursor_;
    ControlsForScreenReaders screenReaders_;
    // The control that had the focus when the window was last deactivated.
    HWND lastFocus_ = nullptr;
    // Set once the window is opened whole: its destruction then ends the event loop.
    bool endsProgram_ = false;
};

}  // namespace lingxi::win32
