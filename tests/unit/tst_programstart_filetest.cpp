/*
 * Runs startProgram and fileTest on real files in a temporary folder and checks what they leave on
 * disk, not only what they return. A data row lists the entries ToolFolder creates, a path text
 * with placeholders, and the expected outcome. The test function creates the entries, makes the
 * folder current, expands the placeholders and makes the call. Started programs leave records in
 * the folder, so a wrong start shows up as a foreign or extra record. The current folder belongs
 * to the whole process, which is why it is saved before and restored after each case.
 */
#include "ChildProcesses.h"
#include "ToolFolder.h"

#include "QtTexts.h"
#include "forms/RuntimeError.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class ProgramStartFileTestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row, with init and cleanup around every run.
    void startsExactlyThatProgram_data();
    void startsExactlyThatProgram();
    void startsDetachedAndReturnsAtOnce();

    void findsPlainFilesOnly_data();
    void findsPlainFilesOnly();
    void refusesOtherAttributeCodes();

private:
    QString previousFolder_;
};

// Each case runs in a folder of its own, so relative paths have a known place to start from.
void ProgramStartFileTestTest::init() {
    previousFolder_ = QDir::currentPath();
}

// Runs even when a failed check has left the test function early, so the next case does not start
// inside this one's folder.
void ProgramStartFileTestTest::cleanup() {
    QDir::setCurrent(previousFolder_);
}

// Entries are written "kind:path", relative to the temporary folder. startedProgram names the
// entry that must run; startedAs is the path text its record must show, which can differ in
// spelling, as in the doubled separator row.
void ProgramStartFileTestTest::startsExactlyThatProgram_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("startedProgram"); // empty: the start fails and nothing runs
    QTest::addColumn<QString>("startedAs");

    const QString tool = QStringLiteral("program:Tools/msinfo32");
    QTest::newRow("full path") << QStringList{tool} << QStringLiteral("<tmp>/Tools/msinfo32")
                               << QStringLiteral("Tools/msinfo32")
                               << QStringLiteral("<tmp>/Tools/msinfo32");
    // Split at its blanks, the text would start "<tmp>/Program" with two arguments.
    QTest::newRow("path with blanks")
        << QStringList{QStringLiteral("program:Program"),
                       QStringLiteral("program:Program Files/Shared Tools/msinfo32")}
        << QStringLiteral("<tmp>/Program Files/Shared Tools/msinfo32")
        << QStringLiteral("Program Files/Shared Tools/msinfo32")
        << QStringLiteral("<tmp>/Program Files/Shared Tools/msinfo32");
    // Taken whole, the text names a file "report" in a folder "msinfo32 " with a trailing blank,
    // which does not exist. The tool must not run either.
    QTest::newRow("blank-separated words are no arguments")
        << QStringList{tool} << QStringLiteral("<tmp>/Tools/msinfo32 /report") << QString()
        << QString();
    // A shell would run "touch" here, and leave a file behind that the folder check finds.
    QTest::newRow("shell syntax is part of the name")
        << QStringList{QStringLiteral("program:odd; name & $(touch pwned)")}
        << QStringLiteral("<tmp>/odd; name & $(touch pwned)")
        << QStringLiteral("odd; name & $(touch pwned)")
        << QStringLiteral("<tmp>/odd; name & $(touch pwned)");
    // A shell would run the tool and then create "pwned"; the check for stray runs would catch the
    // first, the comparison of the folder's contents the second.
    QTest::newRow("shell syntax naming no file")
        << QStringList{tool} << QStringLiteral("<tmp>/Tools/msinfo32; touch <tmp>/pwned")
        << QString() << QString();
    QTest::newRow("Windows separators")
        << QStringList{tool} << QStringLiteral("<tmpWin>\\Tools\\msinfo32")
        << QStringLiteral("Tools/msinfo32") << QStringLiteral("<tmp>/Tools/msinfo32");
    // Each backslash turns into one slash, so two become "//". The system reads that as a single
    // separator and finds the tool, but the recorded path keeps both.
    QTest::newRow("doubled separator")
        << QStringList{tool} << QStringLiteral("<tmp>/Tools\\\\msinfo32")
        << QStringLiteral("Tools/msinfo32") << QStringLiteral("<tmp>/Tools//msinfo32");
    // The record must show the full path, although the text given was relative to the current
    // folder.
    QTest::newRow("relative path from the current folder")
        << QStringList{tool} << QStringLiteral("Tools\\msinfo32")
        << QStringLiteral("Tools/msinfo32") << QStringLiteral("<tmp>/Tools/msinfo32");
    // Looked up on the search path, "sh" would start the system's shell.
    QTest::newRow("bare name is not looked up on the search path")
        << QStringList{} << QStringLiteral("sh") << QString() << QString();
    QTest::newRow("empty text") << QStringList{tool} << QString() << QString() << QString();
    // Read up to the NUL, the text would start the tool.
    QTest::newRow("path that goes on after a NUL")
        << QStringList{tool} << QStringLiteral("<tmp>/Tools/msinfo32") + QChar(u'\0') << QString()
        << QString();
    QTest::newRow("no such file") << QStringList{tool} << QStringLiteral("<tmp>/Tools/missing")
                                  << QString() << QString();
    // A folder exists and normally has the permission bit that on a file means the right to run,
    // so neither check alone would refuse it.
    QTest::newRow("folder") << QStringList{tool} << QStringLiteral("<tmp>/Tools") << QString()
                            << QString();
    // The file exists, here and in the next row, yet the failure must be reported with the same
    // error number as for a missing one.
    QTest::newRow("file without the right to run")
        << QStringList{QStringLiteral("file:Tools/msinfo32")}
        << QStringLiteral("<tmp>/Tools/msinfo32") << QString() << QString();
    QTest::newRow("file that is no program")
        << QStringList{QStringLiteral("junk:Tools/msinfo32")}
        << QStringLiteral("<tmp>/Tools/msinfo32") << QString() << QString();
}

void ProgramStartFileTestTest::startsExactlyThatProgram() {
    QFETCH(QStringList, entries);
    QFETCH(QString, commandLine);
    QFETCH(QString, startedProgram);
    QFETCH(QString, startedAs);

    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create(entries));
    // The relative path row depends on this: "Tools\msinfo32" is found only if the temporary
    // folder is current.
    QVERIFY(QDir::setCurrent(folder.path()));
    // Taken after the entries are created and before the start, so that any later difference comes
    // from the start.
    const QStringList contentsBefore = folder.contents();

    // Stays 0 when nothing is raised, which the successful rows check for.
    int error = 0;
    try {
        startProgram(folder.expand(commandLine), 1);
    } catch (const forms::RuntimeError& raised) {
        error = raised.Number();
    }

    if (startedProgram.isEmpty()) {
        QCOMPARE(error, forms::RuntimeError::FileNotFound);
    } else {
        QCOMPARE(error, 0);
        // The start returns before the program has written its record, so the record is polled for
        // up to 5 seconds. Comparing the whole list also fails if the program ran twice.
        QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(startedProgram),
                                  QStringList{QStringLiteral("0|") + folder.expand(startedAs)},
                                  5000);
    }
    // Give a program started by mistake the time to show itself.
    QTest::qWait(200);
    QCOMPARE(folder.programsThatRanBesides(startedProgram), QStringList());
    // Nothing written: the folder holds what it held, plus the started program's own record.
    QCOMPARE(folder.contentsBesidesRecordOf(startedProgram), contentsBefore);
}

// Needs a program that is still running after 1500 ms; a shorter one would pass the time check
// even if the start had waited for it.
void ProgramStartFileTestTest::startsDetachedAndReturnsAtOnce() {
    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create({QStringLiteral("slowprogram:slow")}));

    QElapsedTimer clock;
    clock.start();
    startProgram(folder.expand(QStringLiteral("<tmp>/slow")), 1);
    QVERIFY2(clock.elapsed() < 1500, "the start waited for the program");

    // While it runs it is no child of this process, so nothing is left to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(QStringLiteral("slow")).size(), 1, 5000);
    QTest::qWait(100);
    // Checked once the run is recorded, so an empty list cannot just mean that the program had not
    // started yet.
    QCOMPARE(childProcesses().size(), 0);
}

// The expected answer is the bare file name without its folder, or an empty text when nothing
// fits.
void ProgramStartFileTestTest::findsPlainFilesOnly_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("tested");
    QTest::addColumn<QString>("expected");

    const QString name = QStringLiteral("MSINFO32.EXE");
    const QString file = QStringLiteral("file:Tools/MSINFO32.EXE");
    const QString tested = QStringLiteral("<tmp>/Tools/MSINFO32.EXE");
    QTest::newRow("plain file") << QStringList{file} << tested << name;
    QTest::newRow("program") << QStringList{QStringLiteral("program:Tools/MSINFO32.EXE")} << tested
                             << name;
    QTest::newRow("Windows separators")
        << QStringList{file} << QStringLiteral("<tmpWin>\\Tools\\MSINFO32.EXE") << name;
    QTest::newRow("doubled separator")
        << QStringList{file} << QStringLiteral("<tmp>/Tools\\\\MSINFO32.EXE") << name;
    // Only the last part of the path decides whether a file is hidden: ".Tools/MSINFO32.EXE" is
    // found, "Tools/.MSINFO32.EXE" further down is not.
    QTest::newRow("file in a hidden folder")
        << QStringList{QStringLiteral("file:.Tools/MSINFO32.EXE")}
        << QStringLiteral("<tmp>/.Tools/MSINFO32.EXE") << name;
    // The target is relative to the link's own folder, so "../real" seen from Tools is
    // "<tmp>/real". The answer is the link's name, not "real".
    QTest::newRow("link to a file")
        << QStringList{QStringLiteral("file:real"),
                       QStringLiteral("link:Tools/MSINFO32.EXE>../real")}
        << tested << name;
    // The folder is created so that only the file itself is missing.
    QTest::newRow("no such file") << QStringList{QStringLiteral("dir:Tools")} << tested
                                  << QString();
    QTest::newRow("hidden file") << QStringList{QStringLiteral("file:Tools/.MSINFO32.EXE")}
                                 << QStringLiteral("<tmp>/Tools/.MSINFO32.EXE") << QString();
    QTest::newRow("folder") << QStringList{QStringLiteral("dir:Tools/MSINFO32.EXE")} << tested
                            << QString();
    QTest::newRow("pipe, a system file here")
        << QStringList{QStringLiteral("fifo:Tools/MSINFO32.EXE")} << tested << QString();
    // The link itself exists, but it is judged by its target, which does not.
    QTest::newRow("link to nothing")
        << QStringList{QStringLiteral("link:Tools/MSINFO32.EXE>../missing")} << tested << QString();
    QTest::newRow("empty path") << QStringList{file} << QString() << QString();
    QTest::newRow("path that goes on after a NUL")
        << QStringList{file} << tested + QChar(u'\0') << QString();
}

void ProgramStartFileTestTest::findsPlainFilesOnly() {
    QFETCH(QStringList, entries);
    QFETCH(QString, tested);
    QFETCH(QString, expected);

    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create(entries));
    QVERIFY(QDir::setCurrent(folder.path()));

    QCOMPARE(fileTest(folder.expand(tested), 0), expected);
}

// The tested folder exists, so the error can only come from the code 16, not from a path that
// leads nowhere.
void ProgramStartFileTestTest::refusesOtherAttributeCodes() {
    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create({QStringLiteral("dir:Tools")}));

    // Code 16 would admit folders; this runtime answers code 0 only, and says so.
    int error = 0;
    try {
        fileTest(folder.expand(QStringLiteral("<tmp>/Tools")), 16);
    } catch (const forms::RuntimeError& raised) {
        error = raised.Number();
    }
    QCOMPARE(error, forms::RuntimeError::InvalidProcedureCall);
}

// Sets up an application object without a user interface, so the test runs without a display.
QTEST_GUILESS_MAIN(ProgramStartFileTestTest)
#include "tst_programstart_filetest.moc"
