#pragma once

#include <QImage>

namespace lingxi::assets {

// The program icon's picture: an autumn leaf in orange, red and brown with a thin dark stem at
// its lower left, side × side straight-alpha pixels on a transparent ground. Every side draws the
// same leaf, laid out as at 32 × 32 and enlarged or reduced as a whole.
QImage DrawLeaf(int side);

}  // namespace lingxi::assets
