/*
 * Reads the pixels of windows drawn at other scales. InkLines finds the bands of rows where text
 * stands out from a tiled background picture. Bilinear and NearestNeighbour resample the tests'
 * own decode of that picture, and TilesAt makes both at the picture's size scaled to a DPI.
 * LargestDifferenceFromTiles then measures how close a screen area comes to either tile, and so
 * tells a smooth scaling from a stretched one.
 */
#include "ScaledPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "ScaledLayout.h"

namespace lingxi::e2e {

// A row counts as inked at its first differing pixel, and the scan of that row stops there. A row
// joins the last run only if it directly follows it, so inked rows 10, 11, 12 and 15 give (10,12)
// and (15,15). The tile is indexed by the picture's own x and y modulo its size, so it is laid
// from the picture's origin, not from the area's corner.
std::vector<std::pair<int, int>> InkLines(const Picture& picture, const Rect& area,
                                          const Picture& tile, int tolerance) {
    std::vector<std::pair<int, int>> lines;
    for (int y = area.y; y < area.y + area.height; ++y) {
        bool inked = false;
        for (int x = area.x; x < area.x + area.width && !inked; ++x)
            inked =
                !IsNear(picture.At(x, y), tile.At(x % tile.Width(), y % tile.Height()), tolerance);
        if (!inked) continue;
        if (!lines.empty() && lines.back().second == y - 1)
            lines.back().second = y;
        else
            lines.emplace_back(y, y);
    }
    return lines;
}

Picture Bilinear(const Picture& source, int width, int height) {
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Maps a destination index to a source coordinate by pixel centres, clamps it to the source,
    // and returns the two neighbouring source indices and the weight of the second. From 2 to 4
    // pixels: i=1 gives 1.5*2/4-0.5 = 0.25, so indices 0 and 1 with weight 0.25. i=0 gives -0.25,
    // clamped to 0. i=3 gives 1.25, clamped to 1, so both neighbours are 1 and the edge repeats.
    const auto along = [](int i, int from, int to) {
        const double at =
            std::clamp((i + 0.5) * from / to - 0.5, 0.0, static_cast<double>(from - 1));
        const int first = static_cast<int>(at);
        return std::tuple{first, std::min(first + 1, from - 1), at - first};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom, down] = along(y, source.Height(), height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right, across] = along(x, source.Width(), width);
            // Blends the top pair and the bottom pair across, then the two results down, and
            // rounds to the nearest whole value.
            const auto mix = [&](auto channel) {
                const double upper = channel(source.At(left, top)) * (1 - across) +
                                     channel(source.At(right, top)) * across;
                const double lower = channel(source.At(left, bottom)) * (1 - across) +
                                     channel(source.At(right, bottom)) * across;
                return static_cast<std::uint8_t>(std::lround(upper * (1 - down) + lower * down));
            };
            pixels.push_back({mix([](Rgb p) { return p.red; }), mix([](Rgb p) { return p.green; }),
                              mix([](Rgb p) { return p.blue; })});
        }
    }
    return Picture(width, height, std::move(pixels));
}

// Integer division picks each source index. Stretching 2 pixels to 5 maps x = 0..4 to 0, 0, 0, 1,
// 1.
Picture NearestNeighbour(const Picture& source, int width, int height) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(source.At(x * source.Width() / width, y * source.Height() / height));
    return Picture(width, height, std::move(pixels));
}

// At 144 DPI both tiles are 395 by 413: (263*144+48)/96 = 395 and (275*144+48)/96 = 413.
ScaledTiles TilesAt(const Picture& decoded, int dpi) {
    const int width = ScaledLength(PictureWidth, dpi);
    const int height = ScaledLength(PictureHeight, dpi);
    return {Bilinear(decoded, width, height), NearestNeighbour(decoded, width, height)};
}

// The tile is laid from the screen picture's origin, as in InkLines. An empty area gives 0.
int LargestDifferenceFromTiles(const Picture& screen, const Rect& area, const Picture& tile) {
    int largest = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgb a = screen.At(x, y);
            const Rgb b = tile.At(x % tile.Width(), y % tile.Height());
            largest = std::max({largest, std::abs(a.red - b.red), std::abs(a.green - b.green),
                                std::abs(a.blue - b.blue)});
        }
    return largest;
}

}  // namespace lingxi::e2e
