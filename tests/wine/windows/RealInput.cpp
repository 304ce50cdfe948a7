/*
 * Queues pointer, button and key events with the system and runs the toolkit's message loop so
 * that the windows can handle them. Sending does not wait for an effect, so a caller pumps before
 * it looks for one.
 */
#include "RealInput.h"

#include "forms/Runtime.h"
#include "forms/win32/Win32Toolkit.h"

namespace real_input {
namespace {

void send(INPUT& input) {
    SendInput(1, &input, sizeof input);
}

void key(WORD virtualKey, bool down, bool extended) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // With wVk alone the key messages would carry a scan code of zero.
    input.ki.wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    send(input);
}

} // namespace

void moveTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
}

void mouseButton(int button, bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    switch (button) {
    case 1:
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        break;
    case 2:
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        break;
    default:
        input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
        break;
    }
    send(input);
}

void tapKey(WORD virtualKey, bool shifted, bool extended) {
    if (shifted)
        key(VK_SHIFT, true, false);
    key(virtualKey, true, extended);
    key(virtualKey, false, extended);
    if (shifted)
        key(VK_SHIFT, false, false);
}

void pumpFor(int milliseconds) {
    // The reference cast throws std::bad_cast if the runtime uses another toolkit.
    auto& toolkit = dynamic_cast<forms::win32::Win32Toolkit&>(forms::Runtime::toolkit());
    const DWORD start = GetTickCount();
    do {
        toolkit.processPendingMessages();
        // Wakes for new input or after 5 ms, so the loop does not spin; the unsigned subtraction
        // below survives a wrap of the tick count.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < DWORD(milliseconds));
    toolkit.processPendingMessages();
}

} // namespace real_input
