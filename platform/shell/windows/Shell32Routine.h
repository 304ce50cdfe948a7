#pragma once

#include "platform/shell/Shell.h"

namespace platform {

// ShellExecuteA of a loaded shell32.dll, called at the address that the library gave for it.
// Every argument passes unchanged: the parent window, the verb, the file, the parameters and the
// directory (null stays null), and the show command; the routine's answer comes back as it is.
class Shell32Routine final : public Shell {
public:
    // The routine's own signature: a window handle, four ANSI texts, the show command; it answers
    // with an instance handle, which carries a number above 32 on success.
    using Routine = void*(__stdcall*)(void* hwnd, const char* lpOperation, const char* lpFile,
                                      const char* lpParameters, const char* lpDirectory,
                                      int nShowCmd);

    explicit Shell32Routine(Routine routine) : routine_(routine) {}

    std::int32_t ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation, const char* lpFile,
                               const char* lpParameters, const char* lpDirectory,
                               std::int32_t nShowCmd) override;

private:
    Routine routine_;
};

} // namespace platform
