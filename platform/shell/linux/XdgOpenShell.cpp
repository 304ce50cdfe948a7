#include "platform/shell/linux/XdgOpenShell.h"

#include "platform/runtime/linux/DetachedProcess.h"
#include "platform/text/AnsiText.h"
#include "platform/text/Utf8.h"

#include <strings.h>

namespace platform {
namespace {

// ShellExecute's answers: above 32 for success, the old error codes otherwise.
constexpr std::int32_t Started = 42;
constexpr std::int32_t FileNotFound = 2;
constexpr std::int32_t NoAssociation = 31;

} // namespace

std::int32_t XdgOpenShell::ShellExecuteA(std::uintptr_t /*hwnd*/, const char* lpOperation,
                                         const char* lpFile, const char* /*lpParameters*/,
                                         const char* /*lpDirectory*/, std::int32_t /*nShowCmd*/) {
    if (!lpFile || !lpOperation || strcasecmp(lpOperation, "Open") != 0)
        return NoAssociation;
    // The address arrives in the ANSI code page; xdg-open takes it in UTF-8.
    const std::string address = utf8FromUtf16(fromAnsi(lpFile));
    return startDetached("xdg-open", {address}, true) ? Started : FileNotFound;
}

} // namespace platform
