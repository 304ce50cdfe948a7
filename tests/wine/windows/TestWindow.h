#pragma once

#include <cstdint>

// A plain top-level window of the test's own, standing in for a form's window wherever a
// Windows routine takes a parent or owner window. It is never shown.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // The window's handle, as a form's hWnd gives it; 0 when the window could not be made.
    std::uintptr_t handle() const { return handle_; }

private:
    std::uintptr_t handle_ = 0;
};
