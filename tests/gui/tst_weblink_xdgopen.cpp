// The real launcher: a click on the web-link label starts xdg-open with the address as its one
// argument. A stand-in xdg-open early on PATH records each start.
#include "ChildProcesses.h"
#include "FormTesting.h"
#include "forms/qt/QtAccess.h"

#include "demonstration/frmMain.h"
#include "forms/Runtime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Writes a small shell script into a temporary directory, clicks the label and reads what the
// script noted down. The script runs in another process, so its results come back through a marker
// file whose path it finds in the environment. Both variables must be set before the first click,
// because a child inherits the environment as it is when started.
class WebLinkXdgOpen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        QVERIFY(bin_.isValid());
        marker_ = bin_.filePath(QStringLiteral("opened.txt"));
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // One line per start: the number of arguments, then each argument.
        script.write("#!/bin/sh\nprintf '%s' \"$#\" >> \"$KELMORAN_OPENED\"\n"
                     "for a in \"$@\"; do printf ' [%s]' \"$a\" >> \"$KELMORAN_OPENED\"; done\n"
                     "echo >> \"$KELMORAN_OPENED\"\n");
        script.close();
        // Without the execute bit the PATH search would pass over the script and could reach an
        // installed xdg-open.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("KELMORAN_OPENED", marker_.toLocal8Bit());
        qputenv("PATH", (bin_.path() + ':').toLocal8Bit() + qgetenv("PATH"));
    }

    void eachClickStartsXdgOpenOnceWithTheAddress() {
        frmMain form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(form)));
        for (int click = 1; click <= 3; ++click) {
            QTest::mouseClick(forms::qt::widgetOf(form.lblWebSite), Qt::LeftButton, {},
                              QPoint(10, 6));
            // The child runs on its own time, so the file is polled. It is only appended to, so
            // the third click expects three lines in all.
            QTRY_COMPARE_WITH_TIMEOUT(linesOpened().size(), click, 10000);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
        for (const QString& line : linesOpened())
            QCOMPARE(line, QStringLiteral("1 [https://vorduna.example/]"));
        // An ended child stays a zombie until it is reaped, which may come a little after its
        // exit.
        QTRY_COMPARE_WITH_TIMEOUT(zombieChildren(), 0, 5000);
    }

private:
    QStringList linesOpened() const {
        // Before the first start there is no file; the empty list lets the polling go on.
        QFile file(marker_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir bin_;
    QString marker_;
};

QTEST_MAIN(WebLinkXdgOpen)
#include "tst_weblink_xdgopen.moc"
