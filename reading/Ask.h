#pragma once

#include "Controls.h"
#include "RandomSource.h"

namespace lingxi {

// One reading: two fresh digits into the boxes, and a verdict from the texts read back.
// A tie leaves the verdict label untouched.
void Ask(RandomSource& random, DigitBox& inFavour, DigitBox& against, Label& verdict);

}  // namespace lingxi
