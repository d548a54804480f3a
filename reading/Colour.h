#pragma once

#include <cstdint>

namespace lingxi {

// A colour laid out 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Violet = 0xFF0090;
// Stands for the desktop's 3-D face colour, looked up at each use.
inline constexpr Colour FaceColour = 0xFF000000;

constexpr std::uint8_t RedOf(Colour c) {
    return c & 0xFF;
}
constexpr std::uint8_t GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

}  // namespace lingxi
