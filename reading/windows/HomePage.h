#pragma once

namespace lingxi {

// The command line that opens the author's home page: explorer hands an address to the default
// browser. The starter runs Windows' own explorer from the Windows folder for it, whatever lies
// beside the program.
inline constexpr char HomePage[] = "explorer http://www.example.com/";

}  // namespace lingxi
