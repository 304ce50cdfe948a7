#pragma once

#include <QtGlobal>

#include <cstdint>

namespace platform {

// The shell's request to perform a verb on a file, with the parameters ShellExecuteA takes:
// the parent window, the verb and the file in the ANSI code page, the parameters and the
// directory (either may be null), and the show command. It returns a value above 32 when the
// request was carried out.
class Shell {
public:
    virtual ~Shell() = default;
    virtual std::int32_t ShellExecuteA(quintptr hwnd, const char* lpOperation, const char* lpFile,
                                       const char* lpParameters, const char* lpDirectory,
                                       std::int32_t nShowCmd) = 0;
};

// The library loader's look-up: the routine of that name in that library, or null when either
// is unknown. On this platform "shell32.dll" holds "ShellExecuteA", carried by xdg-open.
Shell* findShellRoutine(const char* library, const char* routine);

// Puts another implementation in place of this platform's "shell32.dll", for tests that record
// the requests. It must come before the program's first shell request, which binds the routine
// for the rest of the run.
void replaceShellLibrary(Shell* shell);

} // namespace platform
