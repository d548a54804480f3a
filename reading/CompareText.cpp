#include "CompareText.h"

namespace lingxi {

std::int32_t CompareText(const Text& a, const Text& b) {
    if (a.IsMissing()) return b.Bytes().empty() ? 0 : -1;
    if (b.IsMissing()) return a.Bytes().empty() ? 0 : +1;
    const std::string_view x = a.Bytes();
    const std::string_view y = b.Bytes();
    // Walk up to and including the terminator; a text's end reads as a zero byte.
    for (std::size_t i = 0;; ++i) {
        const unsigned char cx = i < x.size() ? static_cast<unsigned char>(x[i]) : 0;
        const unsigned char cy = i < y.size() ? static_cast<unsigned char>(y[i]) : 0;
        if (cx != cy) return cx < cy ? -1 : +1;
        if (cx == 0) return 0;
    }
}

}  // namespace lingxi
