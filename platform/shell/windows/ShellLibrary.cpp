#include "platform/shell/ShellLibrary.h"

#include "platform/shell/windows/Shell32Routine.h"

#include <windows.h>

namespace platform {

// The Windows loader itself: the library is loaded by its name and asked for the routine by its
// name, and the routine is called in the shape that the caller declares for it, as a DLL
// binding does. The library is never freed, so the routine stays callable for the rest of the
// run, and so does the object that carries it.
Shell* loadShellLibraryRoutine(const char* library, const char* routine) {
    HMODULE const loaded = LoadLibraryA(library);
    if (!loaded)
        return nullptr;
    FARPROC const found = GetProcAddress(loaded, routine);
    if (!found)
        return nullptr;
    return new Shell32Routine(
        reinterpret_cast<Shell32Routine::Routine>(reinterpret_cast<void*>(found)));
}

} // namespace platform
