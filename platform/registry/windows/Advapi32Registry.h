#pragma once

#include "platform/registry/RegistryStore.h"

namespace platform {

// The Windows registry itself: each operation is the advapi32 function of the same shape, in its
// ANSI form, so that key paths, value names and text values pass in the system's ANSI code page
// and the system converts them as it does for any ANSI program.
class Advapi32Registry final : public RegistryStore {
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
