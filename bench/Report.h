#pragma once

#include <cstdio>
#include <string>

// A probe tells the orchestrator what it measured in lines of "key=value" on standard output.
inline void report(const std::string& key, const std::string& value) {
    std::printf("%s=%s\n", key.c_str(), value.c_str());
    std::fflush(stdout);
}

inline void report(const std::string& key, long long value) {
    report(key, std::to_string(value));
}
