#pragma once

#include <windows.h>

namespace forms::win32 {

// One C++ object for one native window of a window class of our own. The object pointer goes
// into the window at WM_NCCREATE; the class's window procedure finds the object again from it
// and hands it every message. No exception leaves the window procedure: this toolchain cannot
// unwind through the system's code that called it, and the process would end. The object
// destroys its window when it goes; messages that the destruction sends reach only the default
// procedure, as the object is no longer whole by then.
class WindowObject {
public:
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    virtual ~WindowObject();

    HWND hwnd() const { return hwnd_; }

protected:
    WindowObject() = default;

    // Registers the window class once per process, with this class's window procedure.
    static ATOM registerClass(const wchar_t* className, UINT classStyle, HCURSOR cursor);
    // Creates the window; true when it exists.
    bool create(ATOM windowClass, DWORD exStyle, const wchar_t* title, DWORD style, int x, int y,
                int width, int height, HWND owner, HMENU menu);

    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    HWND hwnd_ = nullptr;
};

} // namespace forms::win32
