#pragma once

#include <algorithm>
#include <vector>

namespace lingxi::bench {

// The middle value of the samples (the mean of the two middle ones for an even count); 0 for
// none.
inline double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::ranges::sort(samples);
    const std::size_t middle = samples.size() / 2;
    if (samples.size() % 2 == 1) return samples[middle];
    return (samples[middle - 1] + samples[middle]) / 2.0;
}

}  // namespace lingxi::bench
