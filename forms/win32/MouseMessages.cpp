#include "forms/win32/MouseMessages.h"

#include <windowsx.h>

namespace forms::win32 {
namespace {

struct ButtonMessages {
    UINT down, doubleClick, up;
    int button;
    WPARAM heldFlag;
};

constexpr ButtonMessages buttonMessages[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, LeftButton, MK_LBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, RightButton, MK_RBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, MiddleButton, MK_MBUTTON},
};

} // namespace

bool readMouseMessage(UINT message, WPARAM wParam, LPARAM lParam, MouseMessage& mouse) {
    for (const ButtonMessages& messages : buttonMessages) {
        if (message != messages.down && message != messages.doubleClick && message != messages.up)
            continue;
        mouse.press = message != messages.up;
        mouse.input.button = messages.button;
        mouse.input.shift = (wParam & MK_SHIFT ? ShiftMask : 0) |
                            (wParam & MK_CONTROL ? CtrlMask : 0) |
                            (GetKeyState(VK_MENU) < 0 ? AltMask : 0);
        // Signed: with the mouse captured, a place left of or above the window is negative.
        mouse.input.x = GET_X_LPARAM(lParam);
        mouse.input.y = GET_Y_LPARAM(lParam);
        mouse.input.secondClick = message == messages.doubleClick;
        // The message's flags tell the buttons held when it was sent; the released one is up.
        mouse.heldAfter = wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
        if (!mouse.press)
            mouse.heldAfter &= ~messages.heldFlag;
        else
            mouse.heldAfter |= messages.heldFlag;
        return true;
    }
    return false;
}

} // namespace forms::win32
