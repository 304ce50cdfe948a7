/*
 * Builds one request from the arguments and has either the hook or the toolkit answer it.
 */
#include "MessageBox.h"

#include "Backend.h"
#include "Runtime.h"

namespace forms {
namespace {

MessageBoxHook& hook() {
    static MessageBoxHook instance;
    return instance;
}

} // namespace

int MsgBox(const String& prompt, int buttons, const String& title, WindowHandle owner) {
    const MessageBoxRequest request{prompt, buttons,
                                    title.empty() ? Runtime::program().Title : title, owner};
    // The hook comes first, so a hooked box works with no toolkit set, where Runtime::toolkit()
    // throws.
    if (hook())
        return hook()(request);
    return Runtime::toolkit().showMessageBox(request);
}

void setMessageBoxHook(MessageBoxHook newHook) {
    hook() = std::move(newHook);
}

} // namespace forms
