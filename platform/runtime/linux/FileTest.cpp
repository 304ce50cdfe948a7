#include "platform/runtime/FileTest.h"

#include "platform/runtime/PathText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/linux/LocalPath.h"

#include <sys/stat.h>

namespace platform {

// A Windows separator '\' is read as '/' here. A file is hidden when its name starts with '.',
// and anything that is neither a plain file nor a directory (a device, a pipe, a socket) stands
// where Windows has a system file. A symbolic link counts as what it leads to.
std::string fileTest(const std::string& path, int attributes) {
    if (attributes != 0)
        throw RuntimeError(RuntimeError::InvalidProcedureCall);
    if (!namesAPath(path))
        return {};
    const std::string local = localPath(path);
    struct stat found {};
    if (stat(local.c_str(), &found) != 0 || !S_ISREG(found.st_mode))
        return {};
    const std::string name = local.substr(local.find_last_of('/') + 1);
    if (name.empty() || name.front() == '.')
        return {};
    return ansiName(name);
}

} // namespace platform
