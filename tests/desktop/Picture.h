#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace lingxi::e2e {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
    constexpr bool Contains(int pointX, int pointY) const {
        return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

// Pixels read back from the screen, row by row from the top-left corner.
class Picture {
  public:
    Picture(int width, int height, std::vector<Rgb> pixels);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Picture Part(const Rect& area) const;
    bool operator==(const Picture&) const = default;

    bool SaveAsPng(const std::filesystem::path& file) const;

  private:
    int width;
    int height;
    std::vector<Rgb> pixels;
};

// True when every channel lies within `tolerance` of the wanted colour.
bool IsNear(Rgb pixel, Rgb wanted, int tolerance);

// True when every pixel of `area` is exactly `colour`.
bool Fills(const Picture& picture, const Rect& area, Rgb colour);

// The smallest rectangle holding every pixel of `area` within `tolerance` of `colour`; nothing
// when there is none.
std::optional<Rect> BoundsNear(const Picture& picture, const Rect& area, Rgb colour, int tolerance);

// How many pixels are near `ink` in `now` but were not in `before`: the strokes of a text in
// that colour drawn over a picture that may hold such pixels of its own.
int NewPixelsNear(const Picture& now, const Picture& before, Rgb ink);

// How many pixels of `shown` are no blend of the pixel of `beneath` at their place with `ink` and
// `copy`: the glyphs of a text in `ink` over a copy of it in `copy`, drawn over `beneath`, smoothed
// or not, make none, and whatever else is drawn there makes some.
int PixelsNeitherBeneathNorText(const Picture& shown, const Picture& beneath, Rgb ink, Rgb copy);

// How many pixels of `shown` differ from `beneath` more than `reach` pixels away from every
// stroke of a text in `ink` over a copy of it in `copy`: a stroke is a pixel near either colour
// that `beneath` lacks there. Whatever edges of its own the text has, however they are blended,
// it changes nothing farther away.
int PixelsChangedAwayFromText(const Picture& shown, const Picture& beneath, Rgb ink, Rgb copy,
                              int reach);

// `tile` repeated from the top-left corner of a plane, as much of it as `area` sees.
Picture Tiled(const Picture& tile, const Rect& area);

// How many different colours the picture holds.
std::size_t CountColours(const Picture& picture);

}  // namespace lingxi::e2e
