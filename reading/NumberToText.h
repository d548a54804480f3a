#pragma once

#include <cstdint>

#include "Text.h"

namespace lingxi {

// The decimal form of a value as "%d" writes it: "-12", "0", "2147483647".
Text NumberToText(std::int32_t value);

}  // namespace lingxi
