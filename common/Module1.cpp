#include "Module1.h"

#include "forms/RuntimeError.h"
#include "platform/shell/Shell.h"

namespace Module1 {

std::int32_t ShellExecute(std::uintptr_t hwnd, const char* lpOperation, const char* lpFile,
                          const char* lpParameters, const char* lpDirectory,
                          std::int32_t nShowCmd) {
    static platform::Shell* const routine = [] {
        platform::Shell* found = platform::findShellRoutine("shell32.dll", "ShellExecuteA");
        if (!found)
            throw forms::RuntimeError(453,
                                      "Can't find DLL entry point ShellExecuteA in shell32.dll");
        return found;
    }();
    return routine->ShellExecuteA(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

} // namespace Module1
