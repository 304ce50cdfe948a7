#pragma once

#include "forms/FormDesign.h"
#include "forms/FramePlacement.h"

#include <windows.h>

namespace forms::win32 {

// A form's frame as the system makes it: the window styles of its border and title-bar boxes,
// and the frame around a client area of the designed size.
struct FrameStyle {
    DWORD style = 0;
    DWORD exStyle = 0;

    static FrameStyle fromDesign(const FormDesign& design);
    // The frame's rectangle around the client area at 0, 0 (its left and top are negative).
    RECT frameAround(SIZE client, bool hasMenu) const;
};

// The primary screen, and its work area: the part that the taskbar leaves to windows.
ScreenArea primaryScreenArea();

} // namespace forms::win32
