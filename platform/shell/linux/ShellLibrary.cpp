#include "platform/shell/ShellLibrary.h"

#include "platform/shell/linux/XdgOpenShell.h"

namespace platform {

// Linux has no shell32.dll: its one routine that the program asks for is carried by xdg-open.
Shell* loadShellLibraryRoutine(const char* library, const char* routine) {
    if (!namesShellExecuteA(library, routine))
        return nullptr;
    static XdgOpenShell xdgOpen;
    return &xdgOpen;
}

} // namespace platform
