#pragma once

#include <QImage>

namespace lingxi::assets {

// The main window's background: a smiling girl in soft colours filling the lower right part, on
// a plain light-grey ground whose upper left part stays plain. 263 × 275 pixels. The labels'
// text runs over rows 104 to 224, so everything there is kept light.
QImage DrawBackground();

}  // namespace lingxi::assets
