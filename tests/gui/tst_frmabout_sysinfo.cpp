// The About window's public system-information operations, reached through the window itself:
// they read the registry the window was given and leave the window as it was.
#include "FormTesting.h"
#include "MemoryRegistry.h"
#include "QtTexts.h"
#include "forms/qt/QtAccess.h"

#include "forms/MessageBox.h"
#include "forms/Runtime.h"
#include "info_windows/frmAbout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform::winreg;

// Calls the About window's system-information methods against the registry a default-built form
// uses and against an in-memory one passed to its constructor. A message box hook records what
// would be shown in boxes_, which separates a reported failure from a started tool. init empties
// that list before each test.
class FrmAboutSysInfo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        // The lambda captures this, so cleanupTestCase has to remove the hook before the test
        // object goes away.
        forms::setMessageBoxHook([this](const forms::MessageBoxRequest& request) {
            boxes_.append(shownBox(request));
            return 1;
        });
    }

    void init() { boxes_.clear(); }
    void cleanupTestCase() { forms::setMessageBoxHook({}); }

    void theWindowsOwnRegistryHoldsNothingHere() {
        frmAbout form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(form)));
        QWidget* window = forms::qt::windowOf(form);
        form.StartSysInfo();
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].prompt,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(boxes_[0].caption, QStringLiteral("Kelmoran"));
        QCOMPARE(boxes_[0].owner, form.hWnd());      // the box belongs to the About window
        QCOMPARE(forms::qt::windowOf(form), window); // still open, as it was
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form.cmdOK));
    }

    void aGivenRegistryLeadsToTheToolItNames() {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("started"));
        const QString tool = folder.filePath(QStringLiteral("msinfo"));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The marker file appears once the script has run, which proves that a process was
        // started.
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        script.close();
        // A newly created file has no execute permission, so without this the tool could not be
        // started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        MemoryRegistry registry;
        registry.setValue(HKEY_LOCAL_MACHINE,
                          QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                          QStringLiteral("PATH"), REG_SZ, tool.toLocal8Bit() + '\0');
        frmAbout form(registry);
        form.StartSysInfo();
        // The tool runs as a separate process, so the marker is polled for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QVERIFY(boxes_.isEmpty());
        QCOMPARE(registry.openKeyCount(), 0);

        // The key and value name are lower case here but mixed or upper case in the registry, so
        // the lookup has to ignore case.
        std::int32_t root = HKEY_LOCAL_MACHINE;
        forms::String key = u"software\\microsoft\\shared tools\\msinfo";
        forms::String name = u"path";
        forms::String value;
        QVERIFY(form.GetKeyValue(root, key, name, value));
        QCOMPARE(qs(value), tool);
    }

private:
    QList<ShownBox> boxes_;
};

QTEST_MAIN(FrmAboutSysInfo)
#include "tst_frmabout_sysinfo.moc"
