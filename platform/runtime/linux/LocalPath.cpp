#include "platform/runtime/linux/LocalPath.h"

#include "platform/text/AnsiText.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {

std::string localPath(const std::string& ansiPath) {
    std::string path = utf8FromUtf16(fromAnsi(ansiPath));
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string ansiName(const std::string& localName) {
    return toAnsi(utf16FromUtf8(localName));
}

} // namespace platform
