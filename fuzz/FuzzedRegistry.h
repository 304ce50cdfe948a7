#pragma once

#include "platform/registry/RegistryStore.h"

#include <cstdint>
#include <set>
#include <string>

// A registry of one key holding one value, both made from the fuzzer's bytes, that answers as
// the Windows functions do: a key or value name matches without regard to case and ends at its
// first NUL, a value larger than the reader's buffer is not read (ERROR_MORE_DATA), and a store
// may refuse to open or to read with any error code. It keeps the keys it has opened and not yet
// closed, and notes a close of a key that is not open.
class FuzzedRegistry final : public platform::RegistryStore {
public:
    struct Contents {
        std::string keyPath;
        std::string valueName;
        platform::winreg::ValueType type = 0;
        std::string bytes;
        platform::winreg::ResultCode openFailure = 0;  // 0: the key opens
        platform::winreg::ResultCode queryFailure = 0; // 0: the value reads, if it fits
    };

    explicit FuzzedRegistry(Contents contents) : contents_(std::move(contents)) {}

    static bool sameName(const std::string& a, const std::string& b);

    platform::winreg::ResultCode openKey(platform::winreg::KeyHandle root, const std::string& path,
                                         std::uint32_t options,
                                         platform::winreg::AccessRights access,
                                         platform::winreg::KeyHandle& key) override;
    platform::winreg::ResultCode queryValue(platform::winreg::KeyHandle key,
                                            const std::string& name,
                                            platform::winreg::ValueType& type, char* buffer,
                                            std::uint32_t& size) override;
    platform::winreg::ResultCode closeKey(platform::winreg::KeyHandle key) override;

    const Contents& contents() const { return contents_; }
    std::size_t keysOpen() const { return open_.size(); }
    bool misused() const { return misused_; }

private:
    Contents contents_;
    std::set<platform::winreg::KeyHandle> open_;
    platform::winreg::KeyHandle nextHandle_ = 0x100;
    bool misused_ = false; // a read or close of a key that was not open
};
