#pragma once

#include <string>

namespace lingxi::bench {

// Clicks the left button `count` times at one place of the screen as fast as the X server
// takes the input, then puts the pointer back in the top-left corner.
void ClickRepeatedly(const std::string& displayName, int x, int y, int count);

}  // namespace lingxi::bench
