#include "platform/runtime/ProgramStart.h"

#include "forms/RuntimeError.h"

#include <windows.h>

namespace platform {

void startProgram(const std::string& path, int windowStyle) {
    // A NUL would end the text where the system reads it, and the start would be of a shorter
    // path than the one given.
    if (path.empty() || path.find('\0') != std::string::npos)
        throw forms::RuntimeError(forms::RuntimeError::FileNotFound);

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
        throw forms::RuntimeError(forms::RuntimeError::FileNotFound);

    // Nothing waits for the program or keeps a hold on it.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

} // namespace platform
