// The one place that reads the system clock for the random draw.
#include <windows.h>

#include "TickCounter.h"

namespace lingxi {

std::uint32_t SystemTickCounter::Milliseconds() const {
    // Milliseconds since the system started, wrapping after 2^32 of them.
    return static_cast<std::uint32_t>(GetTickCount());
}

}  // namespace lingxi
