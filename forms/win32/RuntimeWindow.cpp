/*
 * Holds disposed forms in a list until a message posted to its own window is handled, or until its
 * destructor runs, whichever comes first.
 */
#include "forms/win32/RuntimeWindow.h"

namespace forms::win32 {
namespace {

constexpr UINT DestroyDisposedMessage = WM_APP + 1;

} // namespace

RuntimeWindow::RuntimeWindow() {
    static const ATOM windowClass = registerClass(L"KelmoranRuntime", 0, nullptr);
    create(windowClass, 0, L"Kelmoran", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
}

RuntimeWindow::~RuntimeWindow() {
    destroyDisposedForms();
}

void RuntimeWindow::destroyLater(std::unique_ptr<NativeForm> form) {
    disposed_.push_back(std::move(form));
    PostMessageW(hwnd(), DestroyDisposedMessage, 0, 0);
}

void RuntimeWindow::destroyDisposedForms() {
    // A form's destruction sends messages of its own; take the list first.
    std::vector<std::unique_ptr<NativeForm>> forms = std::move(disposed_);
    // A moved-from vector has no promised content; emptied here, it can take forms that are
    // disposed of while the next line destroys these.
    disposed_.clear();
    forms.clear();
}

LRESULT RuntimeWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DestroyDisposedMessage) {
        destroyDisposedForms();
        return 0;
    }
    return defaultProcedure(message, wParam, lParam);
}

} // namespace forms::win32
