/*
 * Feeds the thread's messages to its windows and ends the main loop with the status given to quit.
 * Both loops pass messages other than WM_QUIT through dispatch, where the active form's dialog
 * keys are tried before normal handling. The forms it creates share its one runtime window.
 */
#include "forms/win32/Win32Toolkit.h"

#include "forms/Runtime.h"
#include "forms/win32/FormWindow.h"
#include "forms/win32/WideText.h"

namespace forms::win32 {

Win32Toolkit::Win32Toolkit() = default;

std::unique_ptr<NativeForm> Win32Toolkit::createForm(Form& form) {
    return std::make_unique<FormWindow>(form, runtimeWindow_);
}

int Win32Toolkit::showMessageBox(const MessageBoxRequest& request) {
    HWND const owner = request.owner ? reinterpret_cast<HWND>(request.owner) : GetActiveWindow();
    // The designs' button codes are the system's own MB_ values, and so are its answers.
    return MessageBoxW(owner, wide(request.prompt), wide(request.caption),
                       static_cast<UINT>(request.buttons));
}

void Win32Toolkit::dispatch(MSG& message) {
    HWND const active = GetActiveWindow();
    // A message that IsDialogMessageW reports as handled has been translated and dispatched
    // already; going on would deliver it twice.
    if (FormWindow::isFormWindow(active) && IsDialogMessageW(active, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Toolkit::runMessageLoop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT, whose wParam is the status that quit posted.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return static_cast<int>(message.wParam);
}

void Win32Toolkit::processPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return;
        dispatch(message);
    }
}

void Win32Toolkit::quit(int status) {
    PostQuitMessage(status);
}

} // namespace forms::win32

namespace forms {

std::unique_ptr<Toolkit> startPlatformToolkit(int /*argc*/, char** /*argv*/,
                                              const ProgramIdentity& /*program*/) {
    return std::make_unique<win32::Win32Toolkit>();
}

} // namespace forms
