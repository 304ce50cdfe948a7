#pragma once

#include <string>

// The Windows test program's record of its checks: one line per check, "PASS what" or
// "FAIL what: detail", and a closing "N passed, N failed" line that the Linux side reads.
class Checks {
public:
    // True when `passed`; a failure prints `detail` beside it.
    bool expect(bool passed, const std::string& what, const std::string& detail = {});
    // Compares two byte strings and, on a difference, prints both with their bytes escaped.
    bool expectEqual(const std::string& what, const std::string& actual,
                     const std::string& expected);
    bool expectEqual(const std::string& what, long long actual, long long expected);

    // Prints the closing line; the program's exit code: 0 only when every check passed and there
    // was at least one.
    int finish() const;

private:
    int passed_ = 0;
    int failed_ = 0;
};

// A byte string as a C literal would write it: printable ASCII as it is, anything else escaped.
std::string escaped(const std::string& bytes);
