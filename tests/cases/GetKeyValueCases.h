#pragma once

// The cases of the registry value reader, as one table that needs nothing but the standard
// library, so that the Linux test runs it against a registry in memory and the Windows test
// against the real registry under Wine. Every text is in the ANSI code page, byte for byte.

#include "forms/RuntimeError.h"
#include "info_windows/RegistryValueReader.h"
#include "platform/registry/RegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace getkeyvalue_cases {

// What the registry holds for a case, besides the value under test.
enum class Fixture {
    StoredValue,         // the value under the stored spelling of the asked key and name
    KeyWithoutValue,     // the key, with another value of the same type and bytes
    NoKey,               // no such key: a value sits one level above it, in its parent key
    ValueBelowOtherRoot, // the same key and value, but below the other root key
};

// The key and value a case looks up, and how a Windows machine spells them: the registry matches
// both without regard to case.
inline constexpr char kAskedKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kAskedValue[] = "PATH";
inline constexpr char kStoredKey[] = "Software\\Microsoft\\Shared Tools\\MSInfo";
inline constexpr char kStoredValue[] = "Path";
// The parent key of the NoKey fixture, the value it holds there, and the other value's name of
// the KeyWithoutValue fixture.
inline constexpr char kParentKey[] = "Software\\Microsoft\\Shared Tools";
inline constexpr char kParentValueText[] = "elsewhere";
inline constexpr char kOtherValue[] = "Other";

struct Case {
    const char* name;
    Fixture fixture;
    platform::winreg::ValueType type;
    std::string stored; // the value's bytes exactly as stored
    std::string keyValOnEntry;
    bool expectedResult;
    std::string expectedKeyVal;
    int expectedError; // 0: no error raised
};

// Every byte of a literal, embedded NULs included, but not the literal's own final NUL.
template <std::size_t N> std::string bytes(const char (&stored)[N]) {
    return std::string(stored, N - 1);
}

// The bytes of a 32-bit number as the registry stores it: least significant byte first.
inline std::string dword(std::uint32_t number) {
    std::string stored;
    for (int i = 0; i < 4; ++i)
        stored += static_cast<char>((number >> (8 * i)) & 0xFF);
    return stored;
}

inline const std::vector<Case>& cases() {
    using namespace platform::winreg;
    const auto stored = Fixture::StoredValue;
    const std::string none;
    const std::string kept = "held before";

    static const std::vector<Case> table = {
        // Texts: at most one final NUL is dropped.
        {"text with its NUL", stored, REG_SZ, bytes("C:\\Program Files\\msinfo32.exe\0"), none,
         true, "C:\\Program Files\\msinfo32.exe", 0},
        {"text without its NUL", stored, REG_SZ, bytes("msinfo"), none, true, "msinfo", 0},
        {"empty text as one NUL", stored, REG_SZ, bytes("\0"), kept, true, none, 0},
        {"text ending in two NULs", stored, REG_SZ, bytes("ab\0\0"), none, true, bytes("ab\0"), 0},
        // "Программы ё" in Windows-1251.
        {"Windows-1251 text, one character a byte", stored, REG_SZ,
         bytes("\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xB8\0"), none, true,
         bytes("\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xB8"), 0},
        {"text replaces what KeyVal held", stored, REG_SZ, bytes("new\0"), kept, true, "new", 0},

        // The buffer's 1,024 bytes.
        {"1,024 bytes with the NUL", stored, REG_SZ, std::string(1023, 'a') + '\0', none, true,
         std::string(1023, 'a'), 0},
        {"1,024 bytes without a NUL", stored, REG_SZ, std::string(1024, 'a'), none, true,
         std::string(1024, 'a'), 0},
        {"1,025 bytes", stored, REG_SZ, std::string(1024, 'a') + '\0', kept, false, none, 0},

        // 32-bit numbers: the kept bytes from the last to the first, two uppercase digits each.
        {"number with a nonzero top byte", stored, REG_DWORD, dword(0x81A2B3C4), none, true,
         "&h81A2B3C4", 0},
        {"number with a zero top byte loses it", stored, REG_DWORD, dword(0x00ABCDEF), none, true,
         "&hABCDEF", 0},
        {"number with bytes below 16", stored, REG_DWORD, dword(0x7F0A0B05), none, true,
         "&h7F0A0B05", 0},
        {"number with a zero low byte keeps it", stored, REG_DWORD, dword(0x12345600), none, true,
         "&h12345600", 0},
        {"number zero", stored, REG_DWORD, dword(0), none, true, "&h000000", 0},
        {"number replaces what KeyVal held", stored, REG_DWORD, dword(0x01020304), kept, true,
         "&h01020304", 0},

        // Other types are read and leave KeyVal as it was.
        {"expandable text, empty on entry", stored, REG_EXPAND_SZ,
         bytes("%SystemRoot%\\msinfo32.exe\0"), none, true, none, 0},
        {"expandable text", stored, REG_EXPAND_SZ, bytes("%SystemRoot%\\msinfo32.exe\0"), kept,
         true, kept, 0},
        {"raw bytes", stored, REG_BINARY, bytes("\x01\x02\0"), kept, true, kept, 0},
        {"multiple texts", stored, REG_MULTI_SZ, bytes("one\0two\0\0"), kept, true, kept, 0},

        // Nothing to read.
        {"missing key", Fixture::NoKey, REG_SZ, none, kept, false, none, 0},
        {"key without the value", Fixture::KeyWithoutValue, REG_SZ, none, kept, false, none, 0},
        {"value below another root", Fixture::ValueBelowOtherRoot, REG_SZ, bytes("msinfo\0"), kept,
         false, none, 0},

        // A value of 0 bytes has no last byte: error 5, whatever its type.
        {"text of 0 bytes", stored, REG_SZ, none, kept, false, kept, 5},
        {"raw value of 0 bytes", stored, REG_BINARY, none, kept, false, kept, 5},
    };
    return table;
}

// What one call of the reader gave for a case: its result, the run-time error it raised (0 for
// none), and KeyVal after the call.
struct Outcome {
    bool result = false;
    int error = 0;
    std::string keyVal;
};

// Asks the reader of `registry` for the case's key and value below `root`, with the case's
// KeyVal on entry, as the system-information launcher asks.
inline Outcome readAskedValue(platform::RegistryStore& registry, std::int32_t root, const Case& c) {
    RegistryValueReader reader(registry);
    std::string keyName = kAskedKey;
    std::string valueName = kAskedValue;
    Outcome outcome;
    outcome.keyVal = c.keyValOnEntry;
    try {
        outcome.result = reader.GetKeyValue(root, keyName, valueName, outcome.keyVal);
    } catch (const forms::RuntimeError& raised) {
        outcome.error = raised.Number();
    }
    return outcome;
}

} // namespace getkeyvalue_cases
