#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "ControlLayout.h"

namespace lingxi {

// The one rule by which the window grows with the screen's resolution. The layout, the fonts,
// the pictures and every offset are given for 96 dots per inch; on a screen of d dots per inch
// each length is multiplied by d / 96 and rounded to the nearest pixel, halves away from zero,
// as Windows' MulDiv does. Each length is scaled on its own: a control's left edge and its width,
// not its left and right edges. Both window layers read the rule from here: the Windows program
// applies it itself, and the Linux program's toolkit scales by the same factor.
class Scale {
  public:
    static constexpr int BaseDpi = 96;

    constexpr Scale() = default;
    // A resolution of 0 or less, which no screen has, is taken as the base one.
    constexpr explicit Scale(int dpi) : dpi_(dpi > 0 ? dpi : BaseDpi) {}

    constexpr int Dpi() const { return dpi_; }
    constexpr bool IsBase() const { return dpi_ == BaseDpi; }

    // A length of the 96-DPI window at this resolution.
    constexpr int Of(int length) const {
        const long long product = static_cast<long long>(length) * dpi_;
        const long long half = BaseDpi / 2;
        const long long rounded =
            product >= 0 ? (product + half) / BaseDpi : -((-product + half) / BaseDpi);
        return static_cast<int>(rounded);
    }

    friend constexpr bool operator==(const Scale&, const Scale&) = default;

  private:
    int dpi_ = BaseDpi;
};

// A rectangle of the client area, left and top with its size.
struct ScaledPlace {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const ScaledPlace&, const ScaledPlace&) = default;
};

// Where a control of the layout lies at the given scale.
constexpr ScaledPlace PlaceAt(const ControlPlace& place, Scale scale) {
    return {scale.Of(place.left), scale.Of(place.top), scale.Of(place.width),
            scale.Of(place.height)};
}

// The client area at the given scale. At the base resolution the outer rectangle is the fixed
// one and the client area what the frame leaves of it; at any other the client area is the
// base one scaled and the outer rectangle follows from the frame.
constexpr int ClientWidthAt(Scale scale) {
    return scale.Of(ClientWidth);
}
constexpr int ClientHeightAt(Scale scale) {
    return scale.Of(ClientHeight);
}

// The outer rectangle's top-left corner, centred on a screen of the given full size, for an
// outer rectangle of the given size.
constexpr ScreenPlace CentredPlace(int screenWidth, int screenHeight, int outerWidth,
                                   int outerHeight) {
    // Integer division truncates toward zero, as at the base resolution.
    return {(screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 2};
}

// The size of the cursor art to draw a cursor of the given size from: the art comes at 32, 48
// and 64 pixels (100, 150 and 200 %), and any other size takes the nearest larger, or the
// largest there is.
inline constexpr std::array<int, 3> CursorArtSizes = {32, 48, 64};
constexpr int CursorArtSize(int wanted) {
    for (int size : CursorArtSizes)
        if (size >= wanted) return size;
    return CursorArtSizes.back();
}

static_assert(Scale(144).Of(239) == 359);  // 358.5 rounds up
static_assert(Scale(120).Of(1) == 1);      // 1.25 rounds down
static_assert(Scale(144).Of(-40) == -60);
static_assert(CentredPlace(1024, 768, OuterWidth, OuterHeight) == CentredPlace(1024, 768));
static_assert(CursorArtSize(40) == 48 && CursorArtSize(32) == 32 && CursorArtSize(80) == 64);

}  // namespace lingxi
