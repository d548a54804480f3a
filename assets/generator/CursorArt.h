#pragma once

#include <QImage>
#include <QPoint>

namespace lingxi::assets {

// A cursor picture of side × side straight-alpha pixels and the pixel that points.
struct CursorArt {
    QImage image;
    QPoint hotspot;
};

// Each cursor is laid out at 32 × 32; any other side draws the same shapes enlarged or reduced,
// with halos of the same softness at that scale and the hotspot on the pixel under the tip.
// The ask button's cursor: a pink arrow with a white question mark at its upper right.
CursorArt DrawAskCursor(int side);
// The explanation label's cursor: a light-blue arrow with a blue glow on its lower right side.
CursorArt DrawExplanationCursor(int side);
// The verdict label's cursor: a pink rounded square with a white inner border and a white dot.
CursorArt DrawVerdictCursor(int side);

}  // namespace lingxi::assets
