#pragma once

#include <windows.h>

// Input as a user gives it, through the system's input queue (SendInput), so that the window
// under the pointer, the mouse capture, double clicks and the keyboard focus are the system's
// doing. Between steps the runtime's message loop runs (pumpFor).
namespace real_input {

// Puts the pointer at a place on the screen.
void moveTo(POINT screen);
// A mouse button (1 left, 2 right, 4 middle) goes down or up where the pointer is.
void mouseButton(int button, bool down);
// A key goes down and up again; `shifted` holds Shift around it, `extended` marks the keypad's
// Enter.
void tapKey(WORD virtualKey, bool shifted = false, bool extended = false);

// Runs the runtime's message loop for the time given, handling whatever input and painting
// comes in meanwhile.
void pumpFor(int milliseconds);

} // namespace real_input
