#pragma once

namespace lingxi {

// The command line that opens the author's home page: xdg-open hands the address to the user's
// browser.
inline constexpr char HomePage[] = "xdg-open http://www.example.com/";

}  // namespace lingxi
