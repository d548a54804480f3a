#pragma once

// The window on a screen of more dots per inch, as both programs' tests expect it: every length
// of the 96-DPI window multiplied by dpi / 96 and rounded to the nearest pixel, halves up, each
// length on its own (a control's left edge and its width). The Windows program at 144 and 192 DPI
// and the Linux program at the toolkit's scale 1.5 and 2 are held to the same figures.
#include <array>

#include "Picture.h"
#include "ProgramWindow.h"

namespace lingxi::e2e {

inline constexpr int BaseDpi = 96;
inline constexpr int BaseClientWidth = 268;
inline constexpr int BaseClientHeight = 239;
inline constexpr int PictureWidth = 263;
inline constexpr int PictureHeight = 275;

constexpr int ScaledLength(int length, int dpi) {
    return (length * dpi + BaseDpi / 2) / BaseDpi;
}

constexpr Rect ScaledRect(const Rect& area, int dpi) {
    return {ScaledLength(area.x, dpi), ScaledLength(area.y, dpi), ScaledLength(area.width, dpi),
            ScaledLength(area.height, dpi)};
}

// The part of `area` left when each side moves in by `inset`.
constexpr Rect Inset(const Rect& area, int inset) {
    return {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset};
}

struct NamedControl {
    const char* name;
    Rect place;
};

inline constexpr std::array<NamedControl, 5> LaidOutControls = {{
    {"first box", FirstBox},
    {"second box", SecondBox},
    {"ask button", AskButton},
    {"explanation", Explanation},
    {"verdict area", Verdict},
}};

static_assert(ScaledLength(BaseClientHeight, 144) == 359);  // 358.5 rounds up
static_assert(ScaledLength(1, 120) == 1);                   // 1.25 rounds down

}  // namespace lingxi::e2e
