#pragma once

#include <string>
#include <string_view>

namespace lingxi {

// Converts UTF-8 to GBK with the system's own converter, independently of the compiler; each
// platform's reading tests bring their own.
std::string GbkFromUtf8(std::string_view utf8);

}  // namespace lingxi
