#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The registry's numbers, with the values Windows gives them. Handles and result codes are 32-bit
// as in the Windows interface; a predefined root key is a handle like any other.
namespace winreg {

using KeyHandle = std::int32_t;
using ResultCode = std::int32_t;
using ValueType = std::uint32_t;
using AccessRights = std::uint32_t;

// Predefined root keys: the 32-bit patterns 0x80000001 and 0x80000002, negative as signed values.
constexpr KeyHandle HKEY_CURRENT_USER = static_cast<KeyHandle>(0x80000001u);
constexpr KeyHandle HKEY_LOCAL_MACHINE = static_cast<KeyHandle>(0x80000002u);

// Read a key: query its values, enumerate its subkeys, be notified of changes. No right to change
// anything.
constexpr AccessRights KEY_READ = 0x20019;

constexpr ValueType REG_SZ = 1;
constexpr ValueType REG_EXPAND_SZ = 2;
constexpr ValueType REG_BINARY = 3;
constexpr ValueType REG_DWORD = 4;
constexpr ValueType REG_MULTI_SZ = 7;

constexpr ResultCode ERROR_SUCCESS = 0;
constexpr ResultCode ERROR_FILE_NOT_FOUND = 2;
constexpr ResultCode ERROR_ACCESS_DENIED = 5;
constexpr ResultCode ERROR_INVALID_HANDLE = 6;
constexpr ResultCode ERROR_MORE_DATA = 234;

} // namespace winreg

// The three registry operations the program needs, in the shape of their Windows counterparts
// (RegOpenKeyExA, RegQueryValueExA, RegCloseKey). Key paths and value names travel as bytes in the
// ANSI code page and match without regard to case; a NUL byte ends a name, as it ends the C text
// that the Windows functions take. No operation changes what a store holds.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // Opens the key at `path` (levels divided by backslashes) below `root`, a predefined root key.
    // `options` is reserved and 0. On success `key` holds a handle that must be given to
    // closeKey(); any other result is a Windows error code and no key is open.
    virtual winreg::ResultCode openKey(winreg::KeyHandle root, const std::string& path,
                                       std::uint32_t options, winreg::AccessRights access,
                                       winreg::KeyHandle& key) = 0;

    // Reads the value `name` of an open key into `buffer`, whose capacity comes in through `size`.
    // On success `type` and `size` tell the value's registry type and how many bytes were stored.
    // A value larger than the capacity is not read: ERROR_MORE_DATA, with `size` the bytes needed.
    virtual winreg::ResultCode queryValue(winreg::KeyHandle key, const std::string& name,
                                          winreg::ValueType& type, char* buffer,
                                          std::uint32_t& size) = 0;

    // Releases a handle that openKey() gave.
    virtual winreg::ResultCode closeKey(winreg::KeyHandle key) = 0;
};

} // namespace platform
