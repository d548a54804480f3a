#pragma once

// The pointer over the program's window, as both programs' end-to-end tests look at it: the
// controls that carry a cursor picture of their own, and pointing at a place until the pointer
// looks as wanted.
#include <optional>
#include <string>

#include "ProgramWindow.h"
#include "Waiting.h"
#include "XConnection.h"

namespace lingxi::e2e {

struct PointedControl {
    const char* name;
    Rect place;
    const char* cursorFile;
};

inline constexpr PointedControl PointedControls[] = {
    {"ask button", AskButton, "ask.cur"},
    {"explanation", Explanation, "explanation.cur"},
    {"verdict area", Verdict, "verdict.cur"},
};

inline std::string Describe(const std::optional<PointerImage>& picture) {
    if (!picture) return "no pointer picture";
    return std::to_string(picture->width) + "x" + std::to_string(picture->height) +
           " with the hotspot at " + std::to_string(picture->hotspotX) + "," +
           std::to_string(picture->hotspotY);
}

// Points at the middle of a place of the running program's client area and waits until the
// pointer looks as `wanted` says; false with the last look in `seen` if it never did.
template <typename RunningProgram, typename Wanted>
bool PointAt(RunningProgram& program, const Rect& place, Wanted wanted,
             std::optional<PointerImage>& seen) {
    program.X().MovePointer(program.Client().x + place.x + place.width / 2,
                            program.Client().y + place.y + place.height / 2);
    return WaitUntil([&] {
        seen = program.X().PointerNow();
        return seen.has_value() && wanted(*seen);
    });
}

}  // namespace lingxi::e2e
