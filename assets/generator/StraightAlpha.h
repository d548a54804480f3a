#pragma once

#include <QImage>

namespace lingxi::assets {

// Turns any picture into straight-alpha ARGB32 pixels with integer arithmetic only. Qt's own
// conversion from premultiplied alpha divides through the processor's approximate reciprocal,
// whose last bits differ between processor makers, so the same drawing would give different
// colours, and different files, on different machines.
QImage ToStraightAlpha(const QImage& picture);

}  // namespace lingxi::assets
