#pragma once

// The hidden message as both programs' end-to-end tests bring it up.
#include "Picture.h"
#include "ProgramWindow.h"
#include "Waiting.h"

namespace lingxi::e2e {

// Presses the verdict area of the running program and waits until the hidden message shows
// there in violet over `clean`, the area as it was before; whether it showed. The program takes
// input in order, so then it has also acted on all input given before the press.
template <typename RunningProgram>
bool ShowHiddenMessage(RunningProgram& program, const Picture& clean) {
    program.ClickCentreOf(Verdict);
    return WaitUntil(
        [&] { return NewPixelsNear(program.Grab(Verdict), clean, Violet) >= MinimumInk; });
}

}  // namespace lingxi::e2e
