#pragma once

#include "String.h"

#include <functional>

namespace forms {

// The runtime's message box. Buttons code 0 is a single OK button; an empty title gives the
// caption of the program's name. It returns when the user has closed the box. The box is owned
// by the window whose handle is `owner` (a form's hWnd); with no such window, by the active one.
struct MessageBoxRequest {
    String prompt;
    int buttons = 0;
    String caption;         // what the title bar shows: the title, or the program's name
    WindowHandle owner = 0; // the owner's window handle as asked for; 0 when none was given
};

// The code of the button that closed the box (1 for OK).
int MsgBox(const String& prompt, int buttons = 0, const String& title = String(),
           WindowHandle owner = 0);

// Tests answer message boxes through this hook instead of a real dialog; an empty hook restores
// the real box. The hook returns the code of the button "pressed".
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
void setMessageBoxHook(MessageBoxHook hook);

} // namespace forms
