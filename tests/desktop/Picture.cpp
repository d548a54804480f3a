/*
 * Implements Picture and the pixel checks that end-to-end tests run on screen grabs. A Picture
 * keeps width × height pixels row by row, and the constructor enforces that count. Part copies a
 * rectangle, and SaveAsPng writes the picture through Qt. The free functions compare a grab with a
 * colour, or with an earlier grab of the same size. They count newly inked pixels, bound the
 * pixels near a colour, and tell apart pixels that a text over a background could produce from
 * pixels that something else drew.
 */
#include "Picture.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

namespace lingxi::e2e {

namespace {
// Per-channel slack for ink pixels. For Violet (144,0,255), a pixel (180,30,220) counts, since 36,
// 30 and 35 are all at most 48.
constexpr int InkTolerance = 48;
}

Picture::Picture(int width, int height, std::vector<Rgb> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    // A 3×2 picture needs exactly 6 pixels.
    if (width < 0 || height < 0 ||
        this->pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("picture size does not match its pixels");
}

Picture Picture::Part(const Rect& area) const {
    // The area must lie wholly inside the picture. A zero width or height gives an empty picture.
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
        area.x + area.width > width || area.y + area.height > height)
        throw std::out_of_range("part outside the picture");
    std::vector<Rgb> part;
    part.reserve(static_cast<std::size_t>(area.width * area.height));
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) part.push_back(At(x, y));
    return Picture(area.width, area.height, std::move(part));
}

bool Picture::SaveAsPng(const std::filesystem::path& file) const {
    // RGB888 has 8 bits per channel, like Rgb, so no colour is rounded.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = At(x, y);
            image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    // The result is false when Qt cannot write the file.
    return image.save(QString::fromStdString(file.string()), "PNG");
}

bool Fills(const Picture& picture, const Rect& area, Rgb colour) {
    // There is no bounds check, so the caller keeps `area` inside the picture. An empty area gives
    // true.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (!(picture.At(x, y) == colour)) return false;
    return true;
}

std::optional<Rect> BoundsNear(const Picture& picture, const Rect& area, Rgb colour,
                               int tolerance) {
    // left and top start past the area and right and bottom start at -1, so the first match sets
    // all four. For example, matches at (5,7) and (9,3) give Rect{5,3,5,5}.
    int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (IsNear(picture.At(x, y), colour, tolerance)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // right is still -1 only when no pixel matched.
    if (right < 0) return std::nullopt;
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

bool IsNear(Rgb pixel, Rgb wanted, int tolerance) {
    // Each channel is compared on its own, so the tolerance bounds a box in colour space, not a
    // distance.
    return std::abs(pixel.red - wanted.red) <= tolerance &&
           std::abs(pixel.green - wanted.green) <= tolerance &&
           std::abs(pixel.blue - wanted.blue) <= tolerance;
}

int NewPixelsNear(const Picture& now, const Picture& before, Rgb ink) {
    if (now.Width() != before.Width() || now.Height() != before.Height())
        throw std::invalid_argument("pictures of different sizes");
    int count = 0;
    // A pixel already near the ink in `before` is not counted, so ink the background had does not
    // count as text.
    for (int y = 0; y < now.Height(); ++y)
        for (int x = 0; x < now.Width(); ++x)
            if (IsNear(now.At(x, y), ink, InkTolerance) &&
                !IsNear(before.At(x, y), ink, InkTolerance))
                ++count;
    return count;
}

namespace {

// Whether `pixel` lies, within the rounding of a smoothed edge, in the triangle of colours that
// blends of `under`, `ink` and `copy` make.
bool IsBlend(Rgb pixel, Rgb under, Rgb ink, Rgb copy) {
    // The pixel is tested against under + s·(ink−under) + t·(copy−under), with s, t ≥ 0 and s + t
    // ≤ 1. The best s and t come from a projection onto the plane. When that projection falls
    // outside the triangle, or the triangle is flat, the nearest points on its edges and corners
    // are used instead.
    const auto difference = [](Rgb from, Rgb to) {
        return std::array<double, 3>{double(to.red) - from.red, double(to.green) - from.green,
                                     double(to.blue) - from.blue};
    };
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const std::array<double, 3> toInk = difference(under, ink);
    const std::array<double, 3> toCopy = difference(under, copy);
    const std::array<double, 3> toPixel = difference(under, pixel);
    // The nearest point of the triangle: inside it, or on one of its edges.
    std::vector<std::pair<double, double>> candidates;
    const double ii = dot(toInk, toInk), cc = dot(toCopy, toCopy), ic = dot(toInk, toCopy);
    const double pi = dot(toPixel, toInk), pc = dot(toPixel, toCopy);
    const double determinant = ii * cc - ic * ic;
    if (determinant > 1e-6) {
        // Cramer's rule for [ii ic; ic cc]·[s t] = [pi pc]. For under black, ink (255,0,0), copy
        // white and pixel (128,0,0), it gives s≈0.502 and t=0, which leaves a residual of 0.
        const double s = (pi * cc - pc * ic) / determinant;
        const double t = (pc * ii - pi * ic) / determinant;
        if (s >= 0 && t >= 0 && s + t <= 1) candidates.emplace_back(s, t);
    }
    const auto clamped = [](double value) { return std::clamp(value, 0.0, 1.0); };
    // The nearest point on the edge from under to ink, clamped to that edge.
    if (ii > 0) candidates.emplace_back(clamped(pi / ii), 0.0);
    if (cc > 0) candidates.emplace_back(0.0, clamped(pc / cc));
    // The edge from the ink to the copy.
    const std::array<double, 3> inkToCopy = difference(ink, copy);
    const double ll = dot(inkToCopy, inkToCopy);
    if (ll > 0) {
        const double along = clamped(dot(difference(ink, pixel), inkToCopy) / ll);
        // `along` runs from the ink to the copy. That point equals under + (1−along)·toInk +
        // along·toCopy.
        candidates.emplace_back(1 - along, along);
    }
    // `under` itself, which is the only candidate when ink and copy both equal it.
    candidates.emplace_back(0.0, 0.0);
    // Up to 3 per channel of difference is put down to rounding at smoothed edges.
    constexpr double Rounding = 3;
    for (const auto& [s, t] : candidates) {
        bool near = true;
        for (int channel = 0; channel < 3; ++channel)
            near = near && std::abs(toPixel[channel] - s * toInk[channel] - t * toCopy[channel]) <=
                               Rounding;
        if (near) return true;
    }
    return false;
}

}  // namespace

int PixelsNeitherBeneathNorText(const Picture& shown, const Picture& beneath, Rgb ink, Rgb copy) {
    if (shown.Width() != beneath.Width() || shown.Height() != beneath.Height())
        throw std::invalid_argument("pictures of different sizes");
    int count = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (!(shown.At(x, y) == beneath.At(x, y)) &&
                !IsBlend(shown.At(x, y), beneath.At(x, y), ink, copy))
                ++count;
    return count;
}

int PixelsChangedAwayFromText(const Picture& shown, const Picture& beneath, Rgb ink, Rgb copy,
                              int reach) {
    if (shown.Width() != beneath.Width() || shown.Height() != beneath.Height())
        throw std::invalid_argument("pictures of different sizes");
    // The copy's tolerance is tighter than the ink's 48.
    constexpr int CopyTolerance = 16;
    // A stroke pixel is near ink or copy now but was not near that colour beneath.
    const auto isStroke = [&](int x, int y) {
        const Rgb pixel = shown.At(x, y);
        const Rgb under = beneath.At(x, y);
        return (IsNear(pixel, ink, InkTolerance) && !IsNear(under, ink, InkTolerance)) ||
               (IsNear(pixel, copy, CopyTolerance) && !IsNear(under, copy, CopyTolerance));
    };
    std::vector<bool> nearStroke(static_cast<std::size_t>(shown.Width() * shown.Height()));
    // The first pass marks a (2·reach+1)-wide square around every stroke. With reach 2, a stroke
    // at (10,10) marks x and y from 8 to 12, clamped to the picture.
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            if (!isStroke(x, y)) continue;
            for (int ny = std::max(0, y - reach); ny <= std::min(shown.Height() - 1, y + reach);
                 ++ny)
                for (int nx = std::max(0, x - reach); nx <= std::min(shown.Width() - 1, x + reach);
                     ++nx)
                    nearStroke[static_cast<std::size_t>(ny * shown.Width() + nx)] = true;
        }
    int count = 0;
    // The second pass counts changed pixels that no stroke's square covers.
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (!nearStroke[static_cast<std::size_t>(y * shown.Width() + x)] &&
                !(shown.At(x, y) == beneath.At(x, y)))
                ++count;
    return count;
}

Picture Tiled(const Picture& tile, const Rect& area) {
    // The modulo below needs non-negative coordinates.
    if (tile.Width() <= 0 || tile.Height() <= 0 || area.x < 0 || area.y < 0)
        throw std::invalid_argument("nothing to tile");
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width * area.height));
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            pixels.push_back(tile.At(x % tile.Width(), y % tile.Height()));
    return Picture(area.width, area.height, std::move(pixels));
}

std::size_t CountColours(const Picture& picture) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb pixel = picture.At(x, y);
            // Packs the three channels into 24 bits, so each colour is one key of the set.
            colours.insert(
                static_cast<std::uint32_t>(pixel.red << 16 | pixel.green << 8 | pixel.blue));
        }
    return colours.size();
}

}  // namespace lingxi::e2e
