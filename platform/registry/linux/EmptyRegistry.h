#pragma once

#include "platform/registry/RegistryStore.h"

namespace platform {

// The registry of this platform. Linux has none, so this store holds no key at all: every open
// answers ERROR_FILE_NOT_FOUND, and there is never a handle to read from or to close.
class EmptyRegistry : public RegistryStore {
public:
    winreg::ResultCode openKey(winreg::KeyHandle root, const std::string& path,
                               std::uint32_t options, winreg::AccessRights access,
                               winreg::KeyHandle& key) override;
    winreg::ResultCode queryValue(winreg::KeyHandle key, const std::string& name,
                                  winreg::ValueType& type, char* buffer,
                                  std::uint32_t& size) override;
    winreg::ResultCode closeKey(winreg::KeyHandle key) override;
};

} // namespace platform
