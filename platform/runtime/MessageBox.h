#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The runtime's message box for a box with no title of its own, so that its caption is the
// program's name, Kelmoran. The prompt is in the ANSI code page; buttons 0 is one OK button.
// The box is owned by the window `ownerWindow` (a form's hWnd) and returns when the user has
// closed it, with the code of the button that closed it (1 for OK).
int messageBox(std::uintptr_t ownerWindow, const std::string& prompt, int buttons);

} // namespace platform
