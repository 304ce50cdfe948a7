#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The figures the benchmarks report of a sample, with no interpolation beyond the median's:
// the median of an even count is the mean of its two middle values; a percentile is the
// nearest-rank one, the smallest value that at least that share of the sample does not exceed.
inline double median(std::vector<double> values) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
