#include "MessageBox.h"

#include "App.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {

MessageBoxHook& hook() {
    static MessageBoxHook instance;
    return instance;
}

int showRealBox(const MessageBoxRequest& request) {
    // Buttons code 0 (one OK button) is the only style the program asks for.
    QWidget* owner = request.owner ? QWidget::find(static_cast<WId>(request.owner)) : nullptr;
    QMessageBox box(QMessageBox::NoIcon, request.caption, request.prompt, QMessageBox::Ok,
                    owner ? owner : QApplication::activeWindow());
    box.exec();
    return 1; // OK
}

} // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title, quintptr owner) {
    const MessageBoxRequest request{prompt, buttons, title.isEmpty() ? App::Title() : title, owner};
    if (hook())
        return hook()(request);
    return showRealBox(request);
}

void setMessageBoxHook(MessageBoxHook newHook) {
    hook() = std::move(newHook);
}

} // namespace forms
