#include "SmoothScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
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

// The blends below run over whole rows in blocks of this many levels, a length the compiler can
// turn into vector instructions; the rest of a row goes one level at a time.
constexpr std::size_t Block = 16;

unsigned char Mix(int first, int second, int weight) {
    return static_cast<unsigned char>((first * (256 - weight) + second * weight + 128) >> 8);
}

// out[i] = first[i] and second[i] blended by weightAt(i).
template <typename WeightAt>
void BlendRows(const unsigned char* __restrict first, const unsigned char* __restrict second,
               WeightAt weightAt, unsigned char* __restrict out, std::size_t length) {
    std::size_t i = 0;
    for (; i + Block <= length; i += Block)
        for (std::size_t k = i; k < i + Block; ++k) out[k] = Mix(first[k], second[k], weightAt(k));
    for (; i < length; ++i) out[i] = Mix(first[i], second[i], weightAt(i));
}

// Source rows blended across to the target width. The pixels each target pixel blends are first
// gathered into two rows, so that the blend itself runs straight along them.
class RowsAcross {
  public:
    RowsAcross(const RgbRows& picture, int width) : picture_(picture), length_(width * 3u) {
        const std::vector<Tap> taps = Taps(picture.width, width);
        for (const Tap& tap : taps) {
            firstAt_.push_back(std::size_t(tap.first) * 3);
            secondAt_.push_back(std::size_t(tap.second) * 3);
            weights_.insert(weights_.end(), 3, static_cast<std::uint16_t>(tap.weight));
        }
        firsts_.resize(length_);
        seconds_.resize(length_);
    }

    std::size_t Length() const { return length_; }

    void Blend(int row, unsigned char* out) {
        const unsigned char* source =
            picture_.rgb.data() + std::size_t(row) * std::size_t(picture_.width) * 3;
        // Each from local copies: a store through a byte pointer could otherwise change them.
        unsigned char* first = firsts_.data();
        unsigned char* second = seconds_.data();
        const std::size_t* firstAt = firstAt_.data();
        const std::size_t* secondAt = secondAt_.data();
        const std::size_t pixels = firstAt_.size();
        for (std::size_t i = 0; i < pixels; ++i, first += 3, second += 3) {
            const unsigned char* from = source + firstAt[i];
            first[0] = from[0];
            first[1] = from[1];
            first[2] = from[2];
            from = source + secondAt[i];
            second[0] = from[0];
            second[1] = from[1];
            second[2] = from[2];
        }
        BlendRows(
            firsts_.data(), seconds_.data(),
            [weights = weights_.data()](std::size_t i) { return weights[i]; }, out, length_);
    }

  private:
    const RgbRows& picture_;
    std::size_t length_;
    std::vector<std::size_t> firstAt_;
    std::vector<std::size_t> secondAt_;
    std::vector<std::uint16_t> weights_;
    std::vector<unsigned char> firsts_;
    std::vector<unsigned char> seconds_;
};

// A source row blended across, and which row it is.
struct BlendedRow {
    int row = -1;
    std::vector<unsigned char> levels;
};

}  // namespace

RgbRows ScaledSmoothly(const RgbRows& picture, int width, int height) {
    const std::size_t needed =
        std::size_t(std::max(picture.width, 0)) * std::size_t(std::max(picture.height, 0)) * 3;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() < needed || width <= 0 ||
        height <= 0)
        return {};
    RowsAcross across(picture, width);
    const std::size_t length = across.Length();
    RgbRows scaled{width, height, std::vector<unsigned char>(length * height)};
    // Across first, then down. The target rows take their source rows in order, so the two rows
    // blended across last serve the next target row too: each source row is blended across
    // once, not once for every target row it reaches.
    BlendedRow upper{-1, std::vector<unsigned char>(length)};
    BlendedRow lower{-1, std::vector<unsigned char>(length)};
    unsigned char* out = scaled.rgb.data();
    for (const Tap& row : Taps(picture.height, height)) {
        if (upper.row != row.first) {
            if (lower.row == row.first) {
                std::swap(upper, lower);
            } else {
                across.Blend(row.first, upper.levels.data());
                upper.row = row.first;
            }
        }
        const unsigned char* bottom = upper.levels.data();
        if (row.second != upper.row) {
            if (lower.row != row.second) {
                across.Blend(row.second, lower.levels.data());
                lower.row = row.second;
            }
            bottom = lower.levels.data();
        }
        BlendRows(
            upper.levels.data(), bottom, [weight = row.weight](std::size_t) { return weight; }, out,
            length);
        out += length;
    }
    return scaled;
}

}  // namespace lingxi
