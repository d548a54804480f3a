#pragma once

#include <cstdlib>
#include <string_view>

namespace lingxi::e2e {

// Tests that repeat an action many times run a shortened count by default, so that the whole
// suite stays within minutes; tests/soak/run_full_length.sh sets LINGXI_FULL_LENGTH=1 for the
// full count.
inline int Repetitions(int shortened, int full) {
    const char* setting = std::getenv("LINGXI_FULL_LENGTH");
    return setting != nullptr && std::string_view(setting) == "1" ? full : shortened;
}

}  // namespace lingxi::e2e
