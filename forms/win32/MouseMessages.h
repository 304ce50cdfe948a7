#pragma once

#include "forms/MouseInput.h"

#include <windows.h>

namespace forms::win32 {

// What a mouse button message says, as the core takes it.
struct MouseMessage {
    bool press = false;   // down or double click; otherwise a release
    MouseInput input;     // the button, the shift keys, the place in the window's pixels
    WPARAM heldAfter = 0; // the MK_ flags of the mouse buttons still held after it
};

// Whether the message is a left, right or middle button's down, double click or up; fills
// `mouse` when it is.
bool readMouseMessage(UINT message, WPARAM wParam, LPARAM lParam, MouseMessage& mouse);

} // namespace forms::win32
