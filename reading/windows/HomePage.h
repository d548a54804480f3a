#pragma once

namespace lingxi {

// The command line that opens the author's home page: explorer hands an address to the default
// browser.
inline constexpr char HomePage[] = "explorer http://www.example.com/";

}  // namespace lingxi
