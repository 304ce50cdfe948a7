/*
 * Answers open, query and close calls from one prepared key and value, and records wrong use.
 * Failure codes are looked at before names, so a refusing store refuses whatever name is asked
 * for. A handle is in open_ from its opening to its close; a query or close with any other handle
 * sets misused_, which then stays set.
 */
#include "FuzzedRegistry.h"

#include <algorithm>
#include <cstring>

using namespace platform::winreg;

namespace {

// Cuts at the first NUL, or keeps the whole name if it has none, then lowers A to Z alone: "Ab",
// NUL, "C" becomes "ab".
std::string asWindowsNames(const std::string& name) {
    std::string text = name.substr(0, name.find('\0'));
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

} // namespace

bool FuzzedRegistry::sameName(const std::string& a, const std::string& b) {
    return asWindowsNames(a) == asWindowsNames(b);
}

ResultCode FuzzedRegistry::openKey(KeyHandle, const std::string& path, std::uint32_t, AccessRights,
                                   KeyHandle& key) {
    if (contents_.openFailure != ERROR_SUCCESS)
        return contents_.openFailure;
    if (!sameName(path, contents_.keyPath))
        return ERROR_FILE_NOT_FOUND;
    // Numbers are not reused, so a second close of one key is noticed even when another key was
    // opened in between.
    key = nextHandle_++;
    open_.insert(key);
    return ERROR_SUCCESS;
}

ResultCode FuzzedRegistry::queryValue(KeyHandle key, const std::string& name, ValueType& type,
                                      char* buffer, std::uint32_t& size) {
    if (!open_.count(key)) {
        misused_ = true;
        return ERROR_INVALID_HANDLE;
    }
    if (contents_.queryFailure != ERROR_SUCCESS)
        return contents_.queryFailure;
    if (!sameName(name, contents_.valueName))
        return ERROR_FILE_NOT_FOUND;
    const auto needed = static_cast<std::uint32_t>(contents_.bytes.size());
    // With 1,500 bytes stored and room for 1,024, size becomes 1,500 and neither buffer nor type
    // is written.
    if (needed > size) {
        size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(buffer, contents_.bytes.data(), needed);
    size = needed;
    type = contents_.type;
    return ERROR_SUCCESS;
}

ResultCode FuzzedRegistry::closeKey(KeyHandle key) {
    if (open_.erase(key) == 0) {
        misused_ = true;
        return ERROR_INVALID_HANDLE;
    }
    return ERROR_SUCCESS;
}
