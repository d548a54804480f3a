#include "NumberToText.h"

#include <charconv>

namespace lingxi {

Text NumberToText(std::int32_t value) {
    char digits[12];  // "-2147483648" and room to spare
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    static_cast<void>(error);  // cannot fail: the buffer holds every int32
    return Text::FromBytes(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace lingxi
