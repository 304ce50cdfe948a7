#include "platform/runtime/FileTest.h"

#include "forms/RuntimeError.h"

#include <windows.h>

namespace platform {

std::string fileTest(const std::string& path, int attributes) {
    if (attributes != 0)
        throw forms::RuntimeError(forms::RuntimeError::InvalidProcedureCall);
    // A NUL would end the text where the system reads it, and test a shorter path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return {};

    const DWORD found = GetFileAttributesA(path.c_str());
    constexpr DWORD notCounted =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    if (found == INVALID_FILE_ATTRIBUTES || (found & notCounted) != 0)
        return {};
    return path.substr(path.find_last_of("\\/:") + 1);
}

} // namespace platform
