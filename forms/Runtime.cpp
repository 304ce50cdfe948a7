#include "Runtime.h"

#include "DisplayCheck.h"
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
    if (!displayReachableOrReported())
        return 1;
    // Kelmoran takes no command-line arguments, so Qt is given the program's name alone: none of
    // Qt's own options (-style, -reverse, -qwindowgeometry, -platform...) can change the windows.
    // Qt's environment variables still apply.
    static char fallbackName[] = "kelmoran";
    char* programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    int qtArgumentCount = 1;
    char* qtArguments[] = {programName, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    // The name of the installed desktop entry, set in packaging/CMakeLists.txt: a Wayland shell
    // takes the windows' icon and name from that entry (X11 shells go by the window class).
    QGuiApplication::setDesktopFileName(QStringLiteral(KELMORAN_APP_ID));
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
