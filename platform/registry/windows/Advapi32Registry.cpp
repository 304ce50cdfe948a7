#include "platform/registry/windows/Advapi32Registry.h"

#include "platform/registry/SystemRegistry.h"

// After the program's own headers: <windows.h> defines the registry's names as macros.
#include <windows.h>

#include <cstdint>

namespace platform {
namespace {

// A key handle is a 32-bit number in the program's interface, as it is in a 32-bit Windows
// program. Widening with the sign keeps the predefined roots (0x80000001, ...) what the system
// expects on a 64-bit build too.
HKEY toSystemHandle(winreg::KeyHandle key) {
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(key));
}

winreg::KeyHandle fromSystemHandle(HKEY key) {
    return static_cast<winreg::KeyHandle>(reinterpret_cast<std::intptr_t>(key));
}

} // namespace

winreg::ResultCode Advapi32Registry::openKey(winreg::KeyHandle root, const std::string& path,
                                             std::uint32_t options, winreg::AccessRights access,
                                             winreg::KeyHandle& key) {
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(toSystemHandle(root), path.c_str(), options, access, &opened);
    key = result == ERROR_SUCCESS ? fromSystemHandle(opened) : 0;
    return result;
}

winreg::ResultCode Advapi32Registry::queryValue(winreg::KeyHandle key, const std::string& name,
                                                winreg::ValueType& type, char* buffer,
                                                std::uint32_t& size) {
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LONG result = RegQueryValueExA(toSystemHandle(key), name.c_str(), nullptr, &valueType,
                                         reinterpret_cast<BYTE*>(buffer), &valueSize);
    type = valueType;
    size = valueSize;
    return result;
}

winreg::ResultCode Advapi32Registry::closeKey(winreg::KeyHandle key) {
    return RegCloseKey(toSystemHandle(key));
}

RegistryStore& systemRegistry() {
    static Advapi32Registry registry;
    return registry;
}

} // namespace platform
