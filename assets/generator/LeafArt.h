#pragma once

#include <QImage>

namespace lingxi::assets {

// The program icon's picture: an autumn leaf in orange, red and brown with a thin dark stem at
// its lower left, 32 × 32 straight-alpha pixels on a transparent ground.
QImage DrawLeaf();

}  // namespace lingxi::assets
