#include "Runtime.h"

#include "Event.h"
#include "Form.h"
#include "MessageBox.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QFont>

namespace forms {
namespace {

int loadedForms = 0;
bool endWithLastForm = false;

} // namespace

void Runtime::applyApplicationSettings() {
    // "MS Sans Serif" is not on this platform; Liberation Sans has the metrics closest to it,
    // so designed texts fit their boxes as designed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setQuitOnLastWindowClosed(false);
}

int Runtime::run(int argc, char** argv, const std::function<std::unique_ptr<Form>()>& startUpForm) {
    QApplication application(argc, argv);
    applyApplicationSettings();
    endWithLastForm = true;
    const std::unique_ptr<Form> form = startUpForm();
    form->Show();
    return QApplication::exec();
}

int Runtime::loadedFormCount() {
    return loadedForms;
}

void Runtime::formLoaded() {
    ++loadedForms;
}

void Runtime::formUnloaded() {
    if (--loadedForms == 0 && endWithLastForm)
        QCoreApplication::exit(0);
}

void reportUntrappedError(const std::exception& error) {
    // An error that no trap caught ends the program, after saying which error it was.
    int number = 0;
    if (const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error))
        number = runtimeError->Number();
    MsgBox(QStringLiteral("Run-time error '%1':\n\n%2")
               .arg(number)
               .arg(QString::fromUtf8(error.what())));
    if (endWithLastForm)
        QCoreApplication::exit(1);
}

} // namespace forms
