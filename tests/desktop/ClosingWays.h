#pragma once

// The ways to close the program's window, as both programs' end-to-end tests take them: each
// ends the program with exit code 0. A running program offers X(), ClickAt and CopyTextOf; the
// two steps that differ between the systems, a click on the caption's close button and opening
// the window menu, each program's tests give.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramWindow.h"

namespace lingxi::e2e {

template <typename RunningProgram>
struct CloseWay {
    const char* name;
    std::function<void(RunningProgram&)> close;
};

template <typename RunningProgram>
void PrintTo(const CloseWay<RunningProgram>& way, std::ostream* out) {
    *out << way.name;
}

// `clickCloseButton` clicks the close button of the window's caption; `openWindowMenu` opens the
// window menu and returns once it takes the keys. Both report a failure with gtest's assertions.
template <typename RunningProgram>
std::vector<CloseWay<RunningProgram>> WaysToClose(
    std::function<void(RunningProgram&)> clickCloseButton,
    std::function<void(RunningProgram&)> openWindowMenu) {
    return {
        {"Escape", [](RunningProgram& lingxi) { lingxi.X().PressKeys({XK_Escape}); }},
        {"EscapeInABox",
         [](RunningProgram& lingxi) {
             lingxi.ClickAt(FirstBox.x + FirstBox.width / 2, 40);
             lingxi.X().PressKeys({XK_1});
             // The box gave its text to the clipboard by Ctrl+C: it holds the focus now.
             ASSERT_EQ(lingxi.CopyTextOf(FirstBox), std::optional<std::string>("1"))
                 << "the box did not take the focus";
             lingxi.X().PressKeys({XK_Escape});
         }},
        {"AltF4",
         [](RunningProgram& lingxi) {
             lingxi.X().PressKeys({XK_Alt_L, XK_F4});
         }},
        {"CloseButton", clickCloseButton},
        {"CloseInTheWindowMenu",
         [openWindowMenu](RunningProgram& lingxi) {
             openWindowMenu(lingxi);
             if (testing::Test::HasFatalFailure()) return;
             // Close is picked by its underlined letter.
             lingxi.X().PressKeys({XK_c});
         }},
    };
}

}  // namespace lingxi::e2e
