#pragma once

#include "Picture.h"

namespace lingxi::e2e {

// What the end-to-end tests know of the program's window on either system: its title, the
// places of the controls in its client area and the colours its texts are written in.
inline constexpr char WindowTitle[] = "问问灵犀V2.0";

inline constexpr Rect FirstBox{0, 0, 88, 80};
inline constexpr Rect SecondBox{88, 0, 88, 80};
inline constexpr Rect BothBoxes{0, 0, 176, 80};
// Inside the band of the first box that holds its text, away from its ends: the pointer there
// is the one for text, and a press there gives the box the focus.
inline constexpr Rect FirstBoxTextBand{FirstBox.x + 10, 36, FirstBox.width - 20, 8};
inline constexpr Rect AskButton{184, 8, 75, 65};
inline constexpr Rect Explanation{8, 104, 253, 72};
inline constexpr Rect Verdict{8, 176, 253, 48};

inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Violet{0x90, 0, 0xFF};
// Both labels are engraved: a white copy of the text lies beneath it.
inline constexpr Rgb EngravedCopy{0xFF, 0xFF, 0xFF};
// Fewer pixels of a colour than this are not a text written in it.
inline constexpr int MinimumInk = 30;

}  // namespace lingxi::e2e
