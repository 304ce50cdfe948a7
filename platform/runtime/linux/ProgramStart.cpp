#include "platform/runtime/ProgramStart.h"

#include "platform/runtime/PathText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/linux/DetachedProcess.h"
#include "platform/runtime/linux/LocalPath.h"

#include <climits>
#include <unistd.h>

namespace platform {
namespace {

std::string currentFolder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

} // namespace

// A Windows separator '\' is read as '/' here. The text is the exact path of one program: a
// relative one is taken from the current folder, never looked up on the search path, where a
// program of the same name could stand. windowStyle has no meaning for a process here.
void startProgram(const std::string& path, int /*windowStyle*/) {
    if (!namesAPath(path))
        throw RuntimeError(RuntimeError::FileNotFound);
    std::string program = localPath(path);
    if (program.front() != '/')
        program = currentFolder() + '/' + program;
    if (!startDetached(program, {}, false))
        throw RuntimeError(RuntimeError::FileNotFound);
}

} // namespace platform
