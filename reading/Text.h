#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lingxi {

// A text as the program passes it around: GBK bytes up to (not including) the first zero byte,
// or no text at all. A missing text and an empty one are different values; comparisons treat
// both alike, but a box that holds nothing hands out a missing text.
class Text {
  public:
    Text() = default;  // missing
    static Text Missing() { return Text(); }
    // Keeps the bytes before the first zero byte, as a zero-terminated string would.
    static Text FromBytes(std::string_view bytes);

    bool IsMissing() const { return !bytes_.has_value(); }
    // The bytes, empty when the text is missing.
    std::string_view Bytes() const {
        return bytes_ ? std::string_view(*bytes_) : std::string_view();
    }

    friend bool operator==(const Text&, const Text&) = default;

  private:
    std::optional<std::string> bytes_;
};

}  // namespace lingxi
