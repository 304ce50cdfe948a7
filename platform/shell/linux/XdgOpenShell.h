#pragma once

#include "platform/shell/Shell.h"

namespace platform {

// This platform's shell: "Open" on an address starts xdg-open with the address as its one
// argument, directly (no shell in between, so nothing in the address is ever interpreted as a
// command), detached, so that no child is left to reap. The parent window has no meaning to
// xdg-open. Parameters and directory are not used: the program passes neither.
class XdgOpenShell final : public Shell {
public:
    std::int32_t ShellExecuteA(std::uintptr_t hwnd, const char* lpOperation, const char* lpFile,
                               const char* lpParameters, const char* lpDirectory,
                               std::int32_t nShowCmd) override;
};

} // namespace platform
