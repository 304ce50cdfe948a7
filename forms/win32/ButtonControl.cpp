#include "forms/win32/ButtonControl.h"

#include "forms/CommandButton.h"
#include "forms/win32/DesignFonts.h"
#include "forms/win32/MouseMessages.h"
#include "forms/win32/WideText.h"

namespace forms::win32 {
namespace {

// The BUTTON class's own procedure, the same for every button of the process; what the
// subclass hands on to.
WNDPROC systemButtonProcedure = nullptr;

LRESULT callSystemButton(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(systemButtonProcedure, window, message, wParam, lParam);
}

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
    // The object is found again from the window's user data, which the BUTTON leaves to us.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonControl::subclassProcedure)));
    if (!systemButtonProcedure)
        systemButtonProcedure = previous;
}

ButtonControl::~ButtonControl() {
    // The window itself goes with its form's window; until then its messages go straight to the
    // system's procedure. The procedure is put back only where nothing has subclassed the
    // window after us, so that no later subclass is cut off.
    if (!hwnd_)
        return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) ==
        reinterpret_cast<LONG_PTR>(&ButtonControl::subclassProcedure))
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemButtonProcedure));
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
                                                  LPARAM lParam) {
    auto* self = reinterpret_cast<ButtonControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return callSystemButton(window, message, wParam, lParam);
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        // No exception may leave a window procedure; the core has reported handler errors.
        return callSystemButton(window, message, wParam, lParam);
    }
}

LRESULT ButtonControl::buttonProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return callSystemButton(hwnd_, message, wParam, lParam);
}

LRESULT ButtonControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    MouseMessage mouse;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        HWND const window = hwnd_;
        hwnd_ = nullptr;
        return callSystemButton(window, message, wParam, lParam);
    }
    if (detached_ || !readMouseMessage(message, wParam, lParam, mouse))
        return buttonProcedure(message, wParam, lParam);

    const bool left = mouse.input.button == LeftButton;
    LRESULT result = 0;
    if (mouse.press) {
        control_.mousePressed(mouse.input);
        // The left button presses the face and takes the mouse itself; a double click's second
        // press does the same as a first one on a push button.
        if (left)
            result = buttonProcedure(message, wParam, lParam);
        if (GetCapture() != hwnd_)
            SetCapture(hwnd_);
        return result;
    }
    // MouseUp comes before the Click that the system's handling of the same release makes.
    control_.mouseReleased(mouse.input);
    if (left)
        result = buttonProcedure(message, wParam, lParam);
    // The BUTTON lets the mouse go at the left button's release; another button still held
    // keeps it here, so that its release comes back too.
    if (mouse.heldAfter && hwnd_ && GetCapture() != hwnd_)
        SetCapture(hwnd_);
    else if (!mouse.heldAfter && GetCapture() == hwnd_)
        ReleaseCapture();
    return result;
}

} // namespace forms::win32
