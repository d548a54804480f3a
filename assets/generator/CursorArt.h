#pragma once

#include <QImage>
#include <QPoint>

namespace lingxi::assets {

// A cursor picture of 32 × 32 straight-alpha pixels and the pixel that points.
struct CursorArt {
    QImage image;
    QPoint hotspot;
};

// The ask button's cursor: a pink arrow with a white question mark at its upper right.
CursorArt DrawAskCursor();
// The explanation label's cursor: a light-blue arrow with a blue glow on its lower right side.
CursorArt DrawExplanationCursor();
// The verdict label's cursor: a pink rounded square with a white inner border and a white dot.
CursorArt DrawVerdictCursor();

}  // namespace lingxi::assets
