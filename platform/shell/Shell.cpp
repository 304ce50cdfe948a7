#include "platform/shell/Shell.h"

#include "platform/shell/ShellLibrary.h"

#include <cstring>

namespace platform {
namespace {

Shell* replacement = nullptr;
int lookups = 0;

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

bool namesShellExecuteA(const char* library, const char* routine) {
    const char* expected = "shell32.dll";
    for (; *library && *expected; ++library, ++expected)
        if (asciiLower(*library) != *expected)
            return false;
    return *library == *expected && std::strcmp(routine, "ShellExecuteA") == 0;
}

Shell* findShellRoutine(const char* library, const char* routine) {
    ++lookups;
    if (!library || !routine)
        return nullptr;
    if (replacement)
        return namesShellExecuteA(library, routine) ? replacement : nullptr;
    return loadShellLibraryRoutine(library, routine);
}

int shellRoutineLookups() {
    return lookups;
}

void replaceShellLibrary(Shell* shell) {
    replacement = shell;
}

} // namespace platform
