/*
 * Counts every distinct colour of the pixels that are opaque enough and splits them by median cut
 * into at most 255 boxes. Each box is averaged into one palette entry, and the entries are sorted
 * and stored from index 1. Each kept pixel is then mapped to its nearest entry by squared RGB
 * distance. The std::map visits colours in QRgb order, stable_sort keeps equal keys in that order,
 * and the final sort fixes the palette's order, so a given picture always gives the same output.
 */
#include "PaletteQuantiser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "StraightAlpha.h"

namespace lingxi::assets {
namespace {

// Entry 0 stays black for the transparent pixels; the picture's own colours get the rest.
constexpr std::size_t kOwnColours = 255;
// Alpha 128 of 255 counts as at least half opaque; 127 and below are masked.
constexpr int kOpaqueEnough = 128;

// One distinct colour and how many pixels have it; the count weights both the median and the
// average.
struct CountedColour {
    std::array<int, 3> channels;
    std::size_t count;
};

using Box = std::vector<CountedColour>;

// Needs a non-empty box; MedianCut only ever makes boxes of at least one colour.
int Range(const Box& box, std::size_t channel) {
    const auto [low, high] = std::minmax_element(
        box.begin(), box.end(), [channel](const CountedColour& a, const CountedColour& b) {
            return a.channels[channel] < b.channels[channel];
        });
    return high->channels[channel] - low->channels[channel];
}

// Only a strictly wider channel replaces the current one, so ties go to red, then green, then
// blue.
std::size_t WidestChannel(const Box& box) {
    std::size_t widest = 0;
    for (std::size_t channel = 1; channel < 3; ++channel) {
        if (Range(box, channel) > Range(box, widest)) widest = channel;
    }
    return widest;
}

// Splits the box with the widest spread at its weighted median, until there are enough boxes or
// none can be split.
std::vector<Box> MedianCut(Box all) {
    std::vector<Box> boxes{std::move(all)};
    // Each pass adds exactly one box, so the loop ends at 255 boxes at most.
    while (boxes.size() < kOwnColours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return Range(a, WidestChannel(a)) < Range(b, WidestChannel(b));
        });
        // The chosen box has the largest spread, so if it cannot be split, no other box can be
        // either.
        if (widest->size() < 2 || Range(*widest, WidestChannel(*widest)) == 0) break;
        const std::size_t channel = WidestChannel(*widest);
        std::stable_sort(widest->begin(), widest->end(),
                         [channel](const CountedColour& a, const CountedColour& b) {
                             return a.channels[channel] < b.channels[channel];
                         });
        std::size_t total = 0;
        for (const CountedColour& colour : *widest) total += colour.count;
        std::size_t seen = 0;
        // Cut is the first index at which the colours before it hold at least half the pixels. For
        // counts 5, 1, 1, 1 (total 8), seen is 5 at cut 1, and 10 >= 8 stops there.
        std::size_t cut = 1;
        for (; cut < widest->size(); ++cut) {
            seen += (*widest)[cut - 1].count;
            if (seen * 2 >= total) break;
        }
        // For counts 1, 1, 6, the loop runs out at cut 3, and the clamp brings it back to 2, so
        // the upper box keeps at least one colour.
        cut = std::min(cut, widest->size() - 1);
        Box upper(widest->begin() + static_cast<std::ptrdiff_t>(cut), widest->end());
        // Runs only after `upper` has copied its colours out of the box it shrinks.
        widest->resize(cut);
        boxes.push_back(std::move(upper));
    }
    return boxes;
}

// A count-weighted mean, rounded to nearest by adding total / 2. For value 10 once and 20 twice:
// (50 + 1) / 3 = 17.
QRgb Average(const Box& box) {
    std::array<std::size_t, 3> sums{};
    std::size_t total = 0;
    for (const CountedColour& colour : box) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            sums[channel] += static_cast<std::size_t>(colour.channels[channel]) * colour.count;
        }
        total += colour.count;
    }
    const auto mean = [&](std::size_t channel) {
        return static_cast<int>((sums[channel] + total / 2) / total);
    };
    return qRgb(mean(0), mean(1), mean(2));
}

// Squared Euclidean distance over red, green and blue, unweighted; alpha plays no part.
int Distance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

}  // namespace

PalettedPicture QuantiseToPalette(const QImage& source) {
    const QImage picture = ToStraightAlpha(source);
    PalettedPicture result;
    result.width = picture.width();
    result.height = picture.height();
    const auto pixelCount = static_cast<std::size_t>(result.width * result.height);
    result.indexes.assign(pixelCount, 0);
    result.transparent.assign(pixelCount, true);

    std::map<QRgb, std::size_t> counts;
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Alpha is forced to 255, so colours that differ only in alpha are counted as one.
            if (qAlpha(pixel) >= kOpaqueEnough) ++counts[pixel | 0xFF000000u];
        }
    }
    Box all;
    for (const auto& [colour, count] : counts) {
        all.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    }

    // Entries past the picture's own colours stay black.
    result.palette.assign(256, qRgb(0, 0, 0));
    std::vector<QRgb> own;
    if (!all.empty()) {
        for (const Box& box : MedianCut(std::move(all))) own.push_back(Average(box));
    }
    std::sort(own.begin(), own.end());
    std::copy(own.begin(), own.end(), result.palette.begin() + 1);

    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < kOpaqueEnough) continue;
            const auto at = static_cast<std::size_t>(y * result.width + x);
            // Starts from entry 1. A strict < keeps the lower index on ties. `own` is empty only
            // when no pixel is opaque enough, and then no pixel gets here.
            std::size_t nearest = 1;
            for (std::size_t entry = 2; entry <= own.size(); ++entry) {
                if (Distance(pixel, result.palette[entry]) <
                    Distance(pixel, result.palette[nearest])) {
                    nearest = entry;
                }
            }
            result.indexes[at] = static_cast<unsigned char>(nearest);
            result.transparent[at] = false;
        }
    }
    return result;
}

}  // namespace lingxi::assets
