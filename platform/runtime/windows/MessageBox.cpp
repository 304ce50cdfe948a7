#include "platform/runtime/MessageBox.h"

#include <windows.h>

namespace platform {
namespace {

// A box with no title of its own carries the program's name.
constexpr char kProgramName[] = "Kelmoran";

} // namespace

int messageBox(std::uintptr_t ownerWindow, const std::string& prompt, int buttons) {
    return MessageBoxA(reinterpret_cast<HWND>(ownerWindow), prompt.c_str(), kProgramName,
                       static_cast<UINT>(buttons));
}

} // namespace platform
