/*
 * Ties a C++ object to its window through the window's user data. create passes the object along,
 * and windowProcedure stores it at WM_NCCREATE and from then on forwards messages to
 * handleMessage. The link is cut at WM_NCDESTROY or by the destructor, whichever comes first, and
 * later messages get the default handling.
 */
#include "forms/win32/WindowObject.h"

namespace forms::win32 {

WindowObject::~WindowObject() {
    if (!hwnd_)
        return;
    // The derived part is gone by now, so handleMessage would be a pure virtual call; with the
    // pointer cleared, DestroyWindow's messages do not reach it.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

ATOM WindowObject::registerClass(const wchar_t* className, UINT classStyle, HCURSOR cursor) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = className;
    const ATOM registered = RegisterClassExW(&windowClass);
    if (registered)
        return registered;
    // Registered before, in this process.
    return static_cast<ATOM>(GetClassInfoExW(windowClass.hInstance, className, &windowClass));
}

bool WindowObject::create(ATOM windowClass, DWORD exStyle, const wchar_t* title, DWORD style, int x,
                          int y, int width, int height, HWND owner, HMENU menu) {
    CreateWindowExW(exStyle, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(windowClass)), title,
                    style, x, y, width, height, owner, menu, GetModuleHandleW(nullptr), this);
    // hwnd_ is set during the call, at WM_NCCREATE, and reset at WM_NCDESTROY, so it also tells of
    // a creation that failed midway.
    return hwnd_ != nullptr;
}

LRESULT CALLBACK WindowObject::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* object =
            static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        object->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when no object is
    // stored yet.
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    // The window is going, perhaps destroyed by the system along with its owner; clearing hwnd_
    // keeps the destructor from destroying it again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        object->hwnd_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return object->handleMessage(message, wParam, lParam);
    } catch (...) {
        // The core reports the errors of handlers itself; whatever still comes here stops here.
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace forms::win32
