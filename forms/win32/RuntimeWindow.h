#pragma once

#include "forms/Backend.h"
#include "forms/win32/WindowObject.h"

#include <memory>
#include <vector>

namespace forms::win32 {

// The runtime's own window: a popup that is never shown. A form with no taskbar button has it
// as its owner, as the system gives an owned window no taskbar button, and an owner that never
// shows or closes leaves the form independent of every other form. It also destroys disposed
// forms once the message that disposed them has been handled.
class RuntimeWindow final : public WindowObject {
public:
    RuntimeWindow();
    ~RuntimeWindow() override;

    // Keeps the form until the message loop comes back to this window's message.
    void destroyLater(std::unique_ptr<NativeForm> form);
    void destroyDisposedForms();

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<std::unique_ptr<NativeForm>> disposed_;
};

} // namespace forms::win32
