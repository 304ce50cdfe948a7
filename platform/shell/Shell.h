#pragma once

#include <cstdint>

namespace platform {

// The shell's request to perform a verb on a file, with the parameters ShellExecuteA takes:
// the parent window, the verb and the file in the ANSI code page, the parameters and the
// directory (either may be null), and the show command. It returns a value above 32 when the
// request was carried out.
class Shell {
public:
    virtual ~Shell() = default;
    virtual std::int32_t ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation,
                                       const char* lpFile, const char* lpParameters,
                                       const char* lpDirectory, std::int32_t nShowCmd) = 0;
};

// The library loader's look-up: the routine of that name in that library, or null when either
// is unknown. On Windows it loads the library and asks it for the routine; on Linux
// "shell32.dll" holds "ShellExecuteA", carried by xdg-open. A library once loaded stays loaded
// for the rest of the run.
Shell* findShellRoutine(const char* library, const char* routine);

// How many look-ups findShellRoutine() has made in this run, so that a test can tell whether a
// binding looked the routine up again or reused what it found.
int shellRoutineLookups();

// Puts another implementation in place of this platform's "shell32.dll", for tests that record
// the requests. It must come before the program's first shell request, which binds the routine
// for the rest of the run.
void replaceShellLibrary(Shell* shell);

} // namespace platform
