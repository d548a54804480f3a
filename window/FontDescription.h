#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lingxi {

// The logical-font record a control keeps as a byte block: five little-endian int32 fields,
// eight one-byte fields and a 32-byte GBK face name, 60 bytes in all. A block of any other
// length stands for "no font".
struct FontDescription {
    static constexpr std::size_t BlockSize = 60;
    static constexpr std::size_t FaceNameSize = 32;
    static constexpr std::int32_t NormalWeight = 400;
    static constexpr std::int32_t BoldWeight = 700;
    static constexpr std::uint8_t ChineseCharSet = 134;

    std::int32_t height = 0;  // < 0: character height in pixels; > 0: cell height; 0: default
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;  // 0 default, 100..1000, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<unsigned char, FaceNameSize> faceName{};  // GBK, zero-padded

    friend bool operator==(const FontDescription&, const FontDescription&) = default;

    std::vector<unsigned char> ToBlock() const;
    // Nothing when the block is not exactly BlockSize bytes long.
    static std::optional<FontDescription> FromBlock(std::span<const unsigned char> block);
};

// The block of the digit boxes' font: 宋体 with a character height of 40 pixels in the given
// weight (FontDescription::BoldWeight or NormalWeight).
std::vector<unsigned char> SongFontBlock(std::int32_t weight);

}  // namespace lingxi
