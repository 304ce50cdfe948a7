#pragma once

#include "platform/registry/RegistryStore.h"

#include <string>

// Writes the real registry for a test through advapi32: a test's fixture, made before and
// removed after each case. Each function answers whether the system did what it was asked.
namespace registry_writer {

// Creates the key (and the keys above it) and stores the value with RegSetValueExA, with exactly
// the bytes given. RegSetValueExA counts a NUL of its own into a text whose last byte is not
// NUL if a NUL follows it in memory ("the caller forgot it"), so the bytes are handed over with
// a byte that is not NUL after them.
bool setValue(platform::winreg::KeyHandle root, const std::string& path, const std::string& name,
              platform::winreg::ValueType type, const std::string& bytes);
bool createKey(platform::winreg::KeyHandle root, const std::string& path);
// The key with everything below it; a key that does not exist counts as removed.
bool removeKey(platform::winreg::KeyHandle root, const std::string& path);
bool removeValue(platform::winreg::KeyHandle root, const std::string& path,
                 const std::string& name);

// The number of bytes the system holds for the value, read through RegQueryValueExW, so that a
// test can tell what its fixture really stored (a text is held in UTF-16: two bytes a
// character); -1 when there is no such value.
long storedWideSize(platform::winreg::KeyHandle root, const std::string& path,
                    const std::string& name);

} // namespace registry_writer
