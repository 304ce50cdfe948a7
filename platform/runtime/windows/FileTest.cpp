#include "platform/runtime/FileTest.h"

#include "platform/runtime/PathText.h"
#include "platform/runtime/RuntimeError.h"

#include <windows.h>

namespace platform {

std::string fileTest(const std::string& path, int attributes) {
    if (attributes != 0)
        throw RuntimeError(RuntimeError::InvalidProcedureCall);
    if (!namesAPath(path))
        return {};

    const DWORD found = GetFileAttributesA(path.c_str());
    constexpr DWORD notCounted =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    if (found == INVALID_FILE_ATTRIBUTES || (found & notCounted) != 0)
        return {};
    return path.substr(path.find_last_of("\\/:") + 1);
}

} // namespace platform
