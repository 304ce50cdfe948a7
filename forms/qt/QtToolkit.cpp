#include "forms/qt/QtToolkit.h"

#include "forms/Runtime.h"
#include "forms/qt/ApplicationStart.h"
#include "forms/qt/DisplayCheck.h"
#include "forms/qt/QtForm.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

namespace forms::qt {

QtToolkit::QtToolkit() {
    applyApplicationSettings();
}

QtToolkit::QtToolkit(char* programName, const ProgramIdentity& program, const std::string& platform)
    : application_(startApplication(programName, platform)) {
    // A Wayland shell takes the windows' icon and name from the installed desktop entry (X11
    // shells go by the window class).
    if (!program.DesktopId.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(program.DesktopId));
    applyApplicationSettings();
}

QtToolkit::~QtToolkit() = default;

void QtToolkit::applyApplicationSettings() {
    // "MS Sans Serif" is not on this platform; Liberation Sans has the metrics closest to it,
    // so designed texts fit their boxes as designed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The runtime ends the program with its last loaded form, not Qt with its last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<NativeForm> QtToolkit::createForm(Form& form) {
    return std::make_unique<QtForm>(form);
}

int QtToolkit::showMessageBox(const MessageBoxRequest& request) {
    // Buttons code 0 (one OK button) is the only style the program asks for.
    QWidget* owner = request.owner ? QWidget::find(static_cast<WId>(request.owner)) : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdU16String(request.caption),
                    QString::fromStdU16String(request.prompt), QMessageBox::Ok,
                    owner ? owner : QApplication::activeWindow());
    box.exec();
    return 1; // OK
}

int QtToolkit::runMessageLoop() {
    return QApplication::exec();
}

void QtToolkit::quit(int status) {
    QCoreApplication::exit(status);
}

} // namespace forms::qt

namespace forms {

std::unique_ptr<Toolkit> startPlatformToolkit(int argc, char** argv,
                                              const ProgramIdentity& program) {
    const qt::PlatformChoice choice = qt::choosePlatformOrReport();
    if (!choice.canStart)
        return nullptr;
    static char fallbackName[] = "kelmoran";
    char* programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    return std::make_unique<qt::QtToolkit>(programName, program, choice.platform);
}

} // namespace forms
