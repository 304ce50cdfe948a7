#pragma once

#include "platform/shell/Shell.h"

namespace platform {

// This platform's own library loader behind findShellRoutine(): the routine `routine` of the
// library `library`, or null when the library cannot be loaded or does not hold it. Neither
// name is null.
Shell* loadShellLibraryRoutine(const char* library, const char* routine);

// Whether the names are those of ShellExecuteA in shell32.dll: the library's without regard to
// case, as the Windows loader matches library names, the routine's exactly.
bool namesShellExecuteA(const char* library, const char* routine);

} // namespace platform
