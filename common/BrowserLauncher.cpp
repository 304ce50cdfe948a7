#include "BrowserLauncher.h"

#include "Module1.h"

#include "forms/Form.h"
#include "platform/text/AnsiText.h"

void runBrowser(const forms::Form& form, const forms::String& strURL, std::int16_t iWindowStyle) {
    const std::uintptr_t parent = form.hWnd();
    const std::int32_t showCommand = iWindowStyle; // widened with its sign: -1 stays -1
    const std::string file = platform::toAnsi(strURL);
    const std::string verb = platform::toAnsi(u"Open");
    Module1::ShellExecute(parent, verb.c_str(), file.c_str(), nullptr, nullptr, showCommand);
}
