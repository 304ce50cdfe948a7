/*
 * Makes a window of the system's predefined STATIC class, which needs no registration, and
 * destroys it with the object.
 */
#include "TestWindow.h"

#include <windows.h>

TestWindow::TestWindow() {
    HWND const window = CreateWindowExA(0, "STATIC", "Kelmoran test window", WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, 200, 100, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    handle_ = reinterpret_cast<std::uintptr_t>(window);
}

TestWindow::~TestWindow() {
    // A handle of 0 means creation failed, leaving nothing to destroy.
    if (handle_)
        DestroyWindow(reinterpret_cast<HWND>(handle_));
}
