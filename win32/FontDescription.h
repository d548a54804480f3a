#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Handles.h"

namespace lingxi::win32 {

// The logical-font record a control keeps as a byte block: five little-endian int32 fields,
// eight one-byte fields and a 32-byte GBK face name, 60 bytes in all. A block of any other
// length stands for "no font".
struct FontDescription {
    static constexpr std::size_t BlockSize = 60;
    static constexpr std::size_t FaceNameSize = 32;
    static constexpr std::int32_t NormalWeight = 400;
    static constexpr std::int32_t BoldWeight = 700;
    static constexpr std::uint8_t ChineseCharSet = 134;

    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<unsigned char, FaceNameSize> faceName{};  // GBK, zero-padded

    std::vector<unsigned char> ToBlock() const;
    // Nothing when the block is not exactly BlockSize bytes long.
    static std::optional<FontDescription> FromBlock(std::span<const unsigned char> block);
};

// The block of the digit boxes' font: 宋体 with a character height of 40 pixels in the given
// weight.
std::vector<unsigned char> SongFontBlock(std::int32_t weight);

// The font a control draws with: made from a font block with the window system's defaults for
// the character set, precisions and pitch and proof quality, or the default GUI font when the
// block is no description or no font can be made from it.
class ControlFont {
  public:
    explicit ControlFont(std::span<const unsigned char> block);

    HFONT Handle() const;

  private:
    OwnedFont made_;
};

}  // namespace lingxi::win32
