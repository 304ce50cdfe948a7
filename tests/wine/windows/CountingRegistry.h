/*
 * A decorator that a test puts between the code under test and a registry store. Opening a key
 * remembers its handle with its path, queries use that pair to name the value asked for, and
 * closing drops it. Results come back from the wrapped store unchanged.
 */
#pragma once

#include "platform/registry/RegistryStore.h"

#include <string>
#include <vector>

// Passes every operation on to another store, the real registry, and keeps account of them: the
// keys opened and not yet closed, the access asked for, and each value asked for as
// "key path\value name", spelled as the caller asked.
class CountingRegistry final : public platform::RegistryStore {
public:
    explicit CountingRegistry(platform::RegistryStore& real) : real_(real) {}

    platform::winreg::ResultCode openKey(platform::winreg::KeyHandle root, const std::string& path,
                                         std::uint32_t options,
                                         platform::winreg::AccessRights access,
                                         platform::winreg::KeyHandle& key) override {
        // Recorded before the call, so the access of a refused open is listed too.
        requestedAccess.push_back(access);
        const auto result = real_.openKey(root, path, options, access, key);
        if (result == platform::winreg::ERROR_SUCCESS) {
            ++openKeys;
            openedPaths_.push_back({key, path});
        }
        return result;
    }

    platform::winreg::ResultCode queryValue(platform::winreg::KeyHandle key,
                                            const std::string& name,
                                            platform::winreg::ValueType& type, char* buffer,
                                            std::uint32_t& size) override {
        // A handle not opened through this object adds no entry, though the query is still passed
        // on. A value asked for twice, say for its size and then its data, is listed twice.
        for (const auto& opened : openedPaths_)
            if (opened.key == key)
                queriedValues.push_back(opened.path + '\\' + name);
        return real_.queryValue(key, name, type, buffer, size);
    }

    platform::winreg::ResultCode closeKey(platform::winreg::KeyHandle key) override {
        const auto result = real_.closeKey(key);
        if (result == platform::winreg::ERROR_SUCCESS)
            --openKeys;
        // The path is forgotten even if the close failed, so a later key given the same handle
        // value is not matched to the old path.
        for (auto opened = openedPaths_.begin(); opened != openedPaths_.end(); ++opened)
            if (opened->key == key) {
                openedPaths_.erase(opened);
                break;
            }
        return result;
    }

    // Back at 0 once every successful open has had its successful close.
    int openKeys = 0;
    std::vector<platform::winreg::AccessRights> requestedAccess;
    std::vector<std::string> queriedValues;

private:
    struct OpenedKey {
        platform::winreg::KeyHandle key;
        std::string path;
    };
    // Held by reference, so the wrapped store must outlive this object.
    platform::RegistryStore& real_;
    std::vector<OpenedKey> openedPaths_;
};
