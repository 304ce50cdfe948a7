/*
 * Sets up and clears registry fixtures, each call opening the key it needs and closing it again,
 * so no handle outlives a call. Writing goes through the ANSI functions, while the size check goes
 * through the wide ones, which report what is stored without converting it.
 */
#include "RegistryWriter.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace registry_writer {
namespace {

HKEY systemHandle(platform::winreg::KeyHandle key) {
    // Widens the number to pointer size before it becomes a handle.
    return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(key));
}

std::wstring wide(const std::string& ansi) {
    // MultiByteToWideChar fails for a length of zero; otherwise the first call measures and the
    // second converts.
    if (ansi.empty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), text.data(), length);
    return text;
}

} // namespace

bool setValue(platform::winreg::KeyHandle root, const std::string& path, const std::string& name,
              platform::winreg::ValueType type, const std::string& bytes) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(systemHandle(root), path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    std::vector<BYTE> data(bytes.begin(), bytes.end());
    // This byte lies beyond the count passed below, so it is never stored.
    data.push_back('X');
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool createKey(platform::winreg::KeyHandle root, const std::string& path) {
    HKEY key = nullptr;
    // An existing key is opened instead of made, so repeating the call succeeds.
    if (RegCreateKeyExA(systemHandle(root), path.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool removeKey(platform::winreg::KeyHandle root, const std::string& path) {
    // RegDeleteTreeA removes the key itself with everything below it.
    const LONG result = RegDeleteTreeA(systemHandle(root), path.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool removeValue(platform::winreg::KeyHandle root, const std::string& path,
                 const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(systemHandle(root), path.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return true;
    const LONG result = RegDeleteValueA(key, name.c_str());
    RegCloseKey(key);
    // A value that is already gone counts as removed, so clearing can be repeated.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

long storedWideSize(platform::winreg::KeyHandle root, const std::string& path,
                    const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(systemHandle(root), wide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD size = 0;
    // Without a data buffer the call yields only the size in bytes: "abc" stored with its NUL
    // gives 8.
    const LONG result = RegQueryValueExW(key, wide(name).c_str(), nullptr, nullptr, nullptr, &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? long(size) : -1;
}

} // namespace registry_writer
