#include "platform/runtime/ProgramStart.h"

#include "platform/runtime/PathText.h"
#include "platform/runtime/RuntimeError.h"

#include <windows.h>

namespace platform {

void startProgram(const std::string& path, int windowStyle) {
    if (!namesAPath(path))
        throw RuntimeError(RuntimeError::FileNotFound);

    // The path is the application name: the system starts that file and no other, neither
    // splitting it at blanks nor looking it up on the search path. The command line the program
    // sees is the same path in quotes, so that it reads its own name as one argument.
    std::string commandLine = '"' + path + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started))
        throw RuntimeError(RuntimeError::FileNotFound);

    // Nothing waits for the program or keeps a hold on it.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

} // namespace platform
