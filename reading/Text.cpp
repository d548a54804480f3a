/*
 * Builds a present text, cut at the first zero byte.
 */
#include "Text.h"

namespace lingxi {

Text Text::FromBytes(std::string_view bytes) {
    Text text;
    text.bytes_.emplace(bytes.substr(0, bytes.find('\0')));
    return text;
}

}  // namespace lingxi
