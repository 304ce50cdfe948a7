// Fuzzes the registry value reader with stores made from the fuzzer's bytes: a value of any
// type, any size (0 to well past the 1,024-byte buffer) and any bytes, names with any bytes,
// keys and values that are there or not, and stores that refuse to open or to read. Every call
// must end in one of the reader's three outcomes, with every key it opened closed:
//   true   a text value's bytes in KeyVal (without one final NUL), a 32-bit value as "&h" and
//          hexadecimal digits, KeyVal unchanged for any other type;
//   false  the key or value was missing, refused or too large; KeyVal is the empty text;
//   error  run-time error 5 for a value of 0 bytes; KeyVal unchanged.
// KeyRoot, KeyName and SubKeyRef come back as they went. Anything else stops the run.
#include "FuzzedRegistry.h"

#include "forms/RuntimeError.h"
#include "info_windows/RegistryValueReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using namespace platform::winreg;

constexpr std::size_t ValueBuffer = 1024;

[[noreturn]] void violated(const char* what) {
    std::fprintf(stderr, "GetKeyValue: %s\n", what);
    __builtin_trap();
}

void require(bool holds, const char* what) {
    if (!holds)
        violated(what);
}

// What a call must give for these contents and names: the result, or nothing for the error.
struct Outcome {
    std::optional<bool> result;
    std::string keyVal;
};

std::string inHexadecimal(const std::string& bytes) {
    std::string text = "&h";
    char digits[3];
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(*byte));
        text += digits;
    }
    return text;
}

Outcome expectedOutcome(const FuzzedRegistry::Contents& store, const std::string& keyName,
                        const std::string& valueName, const std::string& keyValBefore) {
    if (store.openFailure != ERROR_SUCCESS || !FuzzedRegistry::sameName(keyName, store.keyPath))
        return {false, ""};
    if (store.queryFailure != ERROR_SUCCESS ||
        !FuzzedRegistry::sameName(valueName, store.valueName) || store.bytes.size() > ValueBuffer)
        return {false, ""};
    if (store.bytes.empty())
        return {std::nullopt, keyValBefore};
    std::string kept = store.bytes;
    if (kept.back() == '\0')
        kept.pop_back();
    if (store.type == REG_SZ)
        return {true, kept};
    if (store.type == REG_DWORD)
        return {true, inHexadecimal(kept)};
    return {true, keyValBefore};
}

// The store and the call's arguments, from the fuzzer's bytes. The first byte shapes the case:
// whether opening or reading fails and with which code, whether the names asked for are other
// than the stored ones, and whether the type is a text, a number or anything at all.
struct Case {
    FuzzedRegistry::Contents store;
    std::int32_t keyRoot = 0;
    std::string keyName;
    std::string valueName;
    std::string keyVal;
};

Case caseFrom(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    Case c;
    const auto shape = data.ConsumeIntegral<std::uint8_t>();
    const auto failure = [&data] {
        const ResultCode code = data.ConsumeIntegral<ResultCode>();
        return code != ERROR_SUCCESS ? code : ERROR_ACCESS_DENIED;
    };
    if (shape & 0x01)
        c.store.openFailure = failure();
    if (shape & 0x02)
        c.store.queryFailure = failure();
    switch ((shape >> 4) & 0x03) {
    case 0:
        c.store.type = REG_SZ;
        break;
    case 1:
        c.store.type = REG_DWORD;
        break;
    default:
        c.store.type = data.ConsumeIntegral<ValueType>();
        break;
    }
    c.keyRoot = data.ConsumeIntegral<std::int32_t>();
    c.store.keyPath = data.ConsumeRandomLengthString(300);
    c.store.valueName = data.ConsumeRandomLengthString(300);
    c.keyName = shape & 0x04 ? data.ConsumeRandomLengthString(300) : c.store.keyPath;
    c.valueName = shape & 0x08 ? data.ConsumeRandomLengthString(300) : c.store.valueName;
    c.keyVal = data.ConsumeRandomLengthString(64);
    c.store.bytes = data.ConsumeRemainingBytesAsString();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Case c = caseFrom(bytes, size);
    const Outcome expected = expectedOutcome(c.store, c.keyName, c.valueName, c.keyVal);
    FuzzedRegistry registry(c.store);
    RegistryValueReader reader(registry);

    std::int32_t keyRoot = c.keyRoot;
    std::string keyName = c.keyName;
    std::string valueName = c.valueName;
    std::string keyVal = c.keyVal;
    std::optional<bool> result;
    try {
        result = reader.GetKeyValue(keyRoot, keyName, valueName, keyVal);
    } catch (const forms::RuntimeError& error) {
        require(error.Number() == forms::RuntimeError::InvalidProcedureCall,
                "a run-time error other than 5");
    } catch (...) {
        violated("an exception that is not a run-time error");
    }

    require(registry.keysOpen() == 0, "a key left open");
    require(!registry.misused(), "a key read or closed that was not open");
    require(keyRoot == c.keyRoot && keyName == c.keyName && valueName == c.valueName,
            "KeyRoot, KeyName or SubKeyRef changed");
    if (result != expected.result)
        violated(!expected.result ? "no run-time error for a value of 0 bytes"
                 : !result        ? "a run-time error for a value with bytes"
                                  : "the wrong result");
    require(keyVal == expected.keyVal, "the wrong KeyVal");
    return 0;
}
