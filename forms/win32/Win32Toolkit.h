#pragma once

#include "forms/Backend.h"
#include "forms/win32/RuntimeWindow.h"

#include <windows.h>

namespace forms::win32 {

// The toolkit on the Windows API: forms as FormWindows, message boxes as the system's, and the
// thread's message loop, which gives the active form's window the dialog keys (Tab, Enter,
// Esc, Space) through IsDialogMessage.
class Win32Toolkit final : public Toolkit {
public:
    Win32Toolkit();

    std::unique_ptr<NativeForm> createForm(Form& form) override;
    int showMessageBox(const MessageBoxRequest& request) override;
    int runMessageLoop() override;
    void quit(int status) override;

    // Handles every message waiting in the thread's queue as the loop would, and returns; for
    // tests, which drive the loop themselves.
    void processPendingMessages();

private:
    static void dispatch(MSG& message);

    RuntimeWindow runtimeWindow_;
};

} // namespace forms::win32
