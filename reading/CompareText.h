#pragma once

#include <cstdint>

#include "Text.h"

namespace lingxi {

// Orders two texts byte by byte as unsigned bytes: -1, 0 or +1. No locale, no numbers:
// "9" > "10". A missing text equals the empty text and is below any other.
std::int32_t CompareText(const Text& a, const Text& b);

}  // namespace lingxi
