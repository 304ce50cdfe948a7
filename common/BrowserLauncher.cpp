#include "BrowserLauncher.h"

#include "Module1.h"

#include "forms/AnsiText.h"
#include "forms/Form.h"

void runBrowser(const forms::Form& form, const QString& strURL, std::int16_t iWindowStyle) {
    const std::uintptr_t parent = form.hWnd();
    const std::int32_t showCommand = iWindowStyle; // widened with its sign: -1 stays -1
    const QByteArray file = forms::toAnsi(strURL);
    const QByteArray verb = forms::toAnsi(QStringLiteral("Open"));
    Module1::ShellExecute(parent, verb.constData(), file.constData(), nullptr, nullptr,
                          showCommand);
}
