/*
 * Both comparisons build their detail text and go through expect(), which alone counts and prints;
 * finish() turns the two counts into the exit code.
 */
#include "Checks.h"

#include <cstdio>

bool Checks::expect(bool passed, const std::string& what, const std::string& detail) {
    if (passed) {
        ++passed_;
        std::printf("PASS %s\n", what.c_str());
    } else {
        ++failed_;
        std::printf("FAIL %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    }
    // Flushed per check, so the lines already printed survive if a later check crashes the
    // program.
    std::fflush(stdout);
    return passed;
}

bool Checks::expectEqual(const std::string& what, const std::string& actual,
                         const std::string& expected) {
    return expect(actual == expected, what,
                  "got \"" + escaped(actual) + "\", expected \"" + escaped(expected) + "\"");
}

bool Checks::expectEqual(const std::string& what, long long actual, long long expected) {
    return expect(actual == expected, what,
                  "got " + std::to_string(actual) + ", expected " + std::to_string(expected));
}

int Checks::finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 && passed_ > 0 ? 0 : 1;
}

std::string escaped(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        // Where char is signed, 0xCF would be negative and print as \xFFFFFFCF; the cast gives
        // \xCF.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        }
    }
    // The limit applies to the escaped text, but the size reported is that of the input: 60 bytes
    // that each become four characters make 240, cut to 200 and followed by "(60 bytes)".
    if (text.size() > 200)
        text = text.substr(0, 200) + "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}
