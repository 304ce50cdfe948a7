#include "platform/runtime/MessageBox.h"

#include "forms/AnsiText.h"
#include "forms/MessageBox.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The forms runtime's message box: with no title, its caption is the program's name.
int messageBox(std::uintptr_t ownerWindow, const std::string& prompt, int buttons) {
    return forms::MsgBox(forms::fromAnsi(QByteArray::fromStdString(prompt)), buttons, QString(),
                         ownerWindow);
}

} // namespace platform
