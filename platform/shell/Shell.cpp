#include "Shell.h"

#include "XdgOpenShell.h"

#include <cstring>
#include <strings.h>

namespace platform {
namespace {

Shell* replacement = nullptr;

} // namespace

Shell* findShellRoutine(const char* library, const char* routine) {
    if (!library || !routine || strcasecmp(library, "shell32.dll") != 0 ||
        std::strcmp(routine, "ShellExecuteA") != 0)
        return nullptr;
    if (replacement)
        return replacement;
    static XdgOpenShell xdgOpen;
    return &xdgOpen;
}

void replaceShellLibrary(Shell* shell) {
    replacement = shell;
}

} // namespace platform
