/*
 * Translates a form's design into window style bits, and asks the system how large a frame those
 * bits make around a client area. The styles measured here must be those the window is created
 * with, or its client area misses the designed size.
 */
#include "forms/win32/FrameStyle.h"

namespace forms::win32 {

FrameStyle FrameStyle::fromDesign(const FormDesign& design) {
    FrameStyle frame;
    // Children are left out of the form's paint pass: the buttons paint themselves.
    frame.style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    // Minimise and maximise boxes need WS_SYSMENU, so without a control box both flags are
    // ignored.
    if (design.ControlBox) {
        frame.style |= WS_SYSMENU;
        if (design.MinButton)
            frame.style |= WS_MINIMIZEBOX;
        if (design.MaxButton)
            frame.style |= WS_MAXIMIZEBOX;
    }
    switch (design.BorderStyle) {
    case Sizable:
        frame.style |= WS_THICKFRAME;
        break;
    case FixedDialog:
        frame.exStyle |= WS_EX_DLGMODALFRAME;
        break;
    case BorderNone:
        // WS_CAPTION contains WS_BORDER, so clearing it drops the thin border too; WS_POPUP keeps
        // the system from adding a caption again.
        frame.style &= ~WS_CAPTION;
        frame.style |= WS_POPUP;
        break;
    case FixedSingle:
        // The caption's thin border alone.
        break;
    }
    return frame;
}

RECT FrameStyle::frameAround(SIZE client, bool hasMenu) const {
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&rect, style, hasMenu, exStyle);
    return rect;
}

ScreenArea primaryScreenArea() {
    ScreenArea screen;
    screen.whole = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT work{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        screen.available = {work.left, work.top, work.right - work.left, work.bottom - work.top};
    else
        screen.available = screen.whole;
    return screen;
}

} // namespace forms::win32
