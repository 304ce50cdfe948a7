#pragma once

#include <cstdio>
#include <string>

// The benchmarks' table, printed as Markdown: one row a measure, with Kelmoran's figure, the
// yardstick's and the target.
inline std::string fixed(double value, int decimals) {
    char out[64];
    std::snprintf(out, sizeof out, "%.*f", decimals, value);
    return out;
}

inline void row(const std::string& measure, const std::string& kelmoran, const std::string& bare,
                const std::string& target) {
    std::printf("| %s | %s | %s | %s |\n", measure.c_str(), kelmoran.c_str(), bare.c_str(),
                target.c_str());
}
