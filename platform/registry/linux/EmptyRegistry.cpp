#include "platform/registry/linux/EmptyRegistry.h"

#include "platform/registry/SystemRegistry.h"

namespace platform {

winreg::ResultCode EmptyRegistry::openKey(winreg::KeyHandle, const std::string&, std::uint32_t,
                                          winreg::AccessRights, winreg::KeyHandle& key) {
    key = 0;
    return winreg::ERROR_FILE_NOT_FOUND;
}

// No open ever succeeds, so no handle given here can be valid.
winreg::ResultCode EmptyRegistry::queryValue(winreg::KeyHandle, const std::string&,
                                             winreg::ValueType&, char*, std::uint32_t&) {
    return winreg::ERROR_INVALID_HANDLE;
}

winreg::ResultCode EmptyRegistry::closeKey(winreg::KeyHandle) {
    return winreg::ERROR_INVALID_HANDLE;
}

RegistryStore& systemRegistry() {
    static EmptyRegistry registry;
    return registry;
}

} // namespace platform
