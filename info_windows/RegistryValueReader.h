#pragma once

#include "platform/registry/RegistryStore.h"

#include <cstdint>
#include <string>

// The About window's reader of one registry value as text. Its one caller is the
// system-information launcher, which finds the tool's location through it. Every text is a
// string of bytes in the system's ANSI code page, as the registry's ANSI functions take and give
// them; the window converts its own texts to and from that code page around the call.
class RegistryValueReader {
public:
    explicit RegistryValueReader(platform::RegistryStore& registry);

    // Reads the value SubKeyRef of the key KeyName below KeyRoot (a predefined root key).
    // - true: the value was read; a text value (REG_SZ) is in KeyVal, byte for byte, a 32-bit
    //   value (REG_DWORD) as "&h" and hexadecimal digits, and a value of any other type leaves
    //   KeyVal as it was;
    // - false: the key could not be opened or the value not read (missing, larger than 1,024
    //   bytes); KeyVal is then the empty text;
    // - throws forms::RuntimeError(5) for a value of 0 bytes, with KeyVal unchanged.
    // The forms runtime's truth value is -1 or 0 and the caller tests it against 0, so a C++ bool
    // carries it whole. All four are references, as in the window's own routine: KeyVal receives
    // the value, and the others come back as they went.
    bool GetKeyValue(std::int32_t& KeyRoot, std::string& KeyName, std::string& SubKeyRef,
                     std::string& KeyVal);

private:
    platform::RegistryStore& registry_;
};
