#include "SmoothScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lingxi {

namespace {

// For each target position along one axis: the two source positions to blend and the weight of
// the second, in 1/256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> Taps(int sourceLength, int targetLength) {
    std::vector<Tap> taps(static_cast<std::size_t>(targetLength));
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        const double at = std::clamp((i + 0.5) * ratio - 0.5, 0.0, sourceLength - 1.0);
        const int first = static_cast<int>(std::floor(at));
        const int second = std::min(first + 1, sourceLength - 1);
        const int weight = static_cast<int>(std::lround((at - first) * 256));
        taps[static_cast<std::size_t>(i)] = {first, second, weight};
    }
    return taps;
}

}  // namespace

RgbRows ScaledSmoothly(const RgbRows& picture, int width, int height) {
    const std::size_t needed =
        std::size_t(std::max(picture.width, 0)) * std::size_t(std::max(picture.height, 0)) * 3;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() < needed || width <= 0 ||
        height <= 0)
        return {};
    const std::vector<Tap> across = Taps(picture.width, width);
    const std::vector<Tap> down = Taps(picture.height, height);
    RgbRows scaled{width, height, std::vector<unsigned char>(std::size_t(width) * height * 3)};
    const auto sample = [&](int x, int y, int channel) {
        return int(picture.rgb[(std::size_t(y) * picture.width + x) * 3 + channel]);
    };
    unsigned char* out = scaled.rgb.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            for (int channel = 0; channel < 3; ++channel) {
                const int top = sample(column.first, row.first, channel) * (256 - column.weight) +
                                sample(column.second, row.first, channel) * column.weight;
                const int bottom =
                    sample(column.first, row.second, channel) * (256 - column.weight) +
                    sample(column.second, row.second, channel) * column.weight;
                const int blended = top * (256 - row.weight) + bottom * row.weight;
                *out++ = static_cast<unsigned char>((blended + (1 << 15)) >> 16);
            }
        }
    }
    return scaled;
}

}  // namespace lingxi
