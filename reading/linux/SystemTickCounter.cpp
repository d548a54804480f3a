// The one place that reads the system clock for the random draw.
#include <time.h>

#include "TickCounter.h"

namespace lingxi {

std::uint32_t SystemTickCounter::Milliseconds() const {
    // Boot time counts the time spent suspended too, as "since the system started" means.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

}  // namespace lingxi
