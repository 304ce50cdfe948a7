#include "forms/win32/ButtonControl.h"

#include "forms/CommandButton.h"
#include "forms/win32/DesignFonts.h"
#include "forms/win32/MouseMessages.h"
#include "forms/win32/WideText.h"

#include <commctrl.h>

namespace forms::win32 {
namespace {

constexpr UINT_PTR SubclassId = 1;

} // namespace

ButtonControl::ButtonControl(CommandButton& control, HWND parent, int id) : control_(control) {
    const CommandButtonDesign& design = control.design();
    // The default button has the default button's look; Enter on it is the form's key rule.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (design.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    hwnd_ = CreateWindowExW(0, L"BUTTON", wide(design.Caption), style, pixelsFromTwips(design.Left),
                            pixelsFromTwips(design.Top), pixelsFromTwips(design.Width),
                            pixelsFromTwips(design.Height), parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_)
        return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFromDesign(design.Font)), FALSE);
    SetWindowSubclass(hwnd_, subclassProcedure, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ButtonControl::~ButtonControl() {
    // The window itself goes with its form's window.
    if (hwnd_)
        RemoveWindowSubclass(hwnd_, subclassProcedure, SubclassId);
}

void ButtonControl::setVisible(bool visible) {
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void ButtonControl::setFocus() {
    SetFocus(hwnd_);
}

void ButtonControl::animateClick() {
    // The pressed face drawn at once, then the click, as Space would make it. No mouse message is
    // involved (BM_CLICK sends some), so no MouseDown or MouseUp comes of it.
    SendMessageW(hwnd_, BM_SETSTATE, TRUE, 0);
    UpdateWindow(hwnd_);
    SendMessageW(hwnd_, BM_SETSTATE, FALSE, 0);
    control_.clicked();
}

LRESULT CALLBACK ButtonControl::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    try {
        return reinterpret_cast<ButtonControl*>(self)->handleMessage(message, wParam, lParam);
    } catch (...) {
        // No exception may leave a window procedure; the core has reported handler errors.
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

LRESULT ButtonControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    MouseMessage mouse;
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd_, subclassProcedure, SubclassId);
        HWND const window = hwnd_;
        hwnd_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    if (detached_ || !readMouseMessage(message, wParam, lParam, mouse))
        return DefSubclassProc(hwnd_, message, wParam, lParam);

    const bool left = mouse.input.button == LeftButton;
    LRESULT result = 0;
    if (mouse.press) {
        control_.mousePressed(mouse.input);
        // The left button presses the face and takes the mouse itself; a double click's second
        // press does the same as a first one on a push button.
        if (left)
            result = DefSubclassProc(hwnd_, message, wParam, lParam);
        if (GetCapture() != hwnd_)
            SetCapture(hwnd_);
        return result;
    }
    // MouseUp comes before the Click that the system's handling of the same release makes.
    control_.mouseReleased(mouse.input);
    if (left)
        result = DefSubclassProc(hwnd_, message, wParam, lParam);
    // The BUTTON lets the mouse go at the left button's release; another button still held
    // keeps it here, so that its release comes back too.
    if (mouse.heldAfter && hwnd_ && GetCapture() != hwnd_)
        SetCapture(hwnd_);
    else if (!mouse.heldAfter && GetCapture() == hwnd_)
        ReleaseCapture();
    return result;
}

} // namespace forms::win32
