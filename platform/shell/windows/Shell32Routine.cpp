#include "platform/shell/windows/Shell32Routine.h"

#include <cstdint>

namespace platform {

std::int32_t Shell32Routine::ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation,
                                           const char* lpFile, const char* lpParameters,
                                           const char* lpDirectory, std::int32_t nShowCmd) {
    void* const answer = routine_(reinterpret_cast<void*>(hwnd), lpOperation, lpFile, lpParameters,
                                  lpDirectory, nShowCmd);
    // The answer is an instance handle only in name: its value is the number the shell returns.
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(answer));
}

} // namespace platform
