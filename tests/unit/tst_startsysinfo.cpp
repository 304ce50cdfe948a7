/*
 * Drives SystemInformationLauncher::StartSysInfo with a registry held in memory and programs in a
 * temporary folder. A row's two StoredValues are written by store(), read back through
 * RegistryValueReader and turned by the launcher into either a started program or a message box.
 * Four traces are then compared: the boxes caught by the hook, the runs recorded in the folder,
 * the registry values queried, and the folder's contents. The second value may be looked up only
 * when the first could not be read; a first value that was read but leads nowhere ends in the
 * message. The last test uses the platform's own registry instead.
 */
#include "MemoryRegistry.h"
#include "ToolFolder.h"

#include "KelmoranProgram.h"
#include "QtTexts.h"
#include "forms/MessageBox.h"
#include "info_windows/RegistryValueReader.h"
#include "info_windows/SystemInformationLauncher.h"
#include "platform/registry/SystemRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform::winreg;

namespace {

const QString kMessage = QStringLiteral("System Information Is Unavailable At This Time");
// The window handle of the form that calls the launcher; its message box is owned by it.
constexpr quintptr kOwnerWindow = 0x4A0116;
// The two lookups as the store records them: key path, then value name.
const QString kFirstLookup = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\PATH");
// Both lookups are spelled here as the launcher asks for them, in capitals, while store() writes
// "MSInfo" and "Path". The rows that find a value therefore also show that upper and lower case do
// not matter.
const QString kSecondLookup = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location\\MSINFO");

// A registry value as a case stores it: a text (with its placeholders), the type it is stored
// under and how its bytes are laid out. An absent value leaves its key in place, empty.
struct StoredValue {
    // NoKey and Absent differ in what gets recorded: a value can be queried only in a key that
    // exists, so a missing key leaves no lookup behind, while an absent value does.
    enum class Layout { NoKey, Absent, TextWithNul, ZeroBytes, TooLarge };
    Layout layout = Layout::NoKey;
    ValueType type = REG_SZ;
    // Used by TextWithNul only; the other layouts ignore it.
    QString text;

    // Placeholders are expanded here and not when the row is built, because the temporary folder
    // does not exist until the test function runs. For "<tmp>/Tools" the result is the folder's
    // path, "/Tools" and one closing NUL, in the ANSI code page.
    QByteArray bytes(const ToolFolder& folder) const {
        switch (layout) {
        case Layout::TextWithNul:
            return toAnsi(folder.expand(text)).append('\0');
        case Layout::TooLarge:
            // 1024 letters and a NUL make 1025 bytes, a size the reader is expected to turn down.
            return QByteArray(1024, 'a').append('\0');
        // Reached with ZeroBytes; for NoKey and Absent store() does not ask for bytes.
        default:
            return QByteArray();
        }
    }
};

StoredValue noKey() {
    return {StoredValue::Layout::NoKey, REG_SZ, {}};
}
StoredValue absent() {
    return {StoredValue::Layout::Absent, REG_SZ, {}};
}
// With REG_EXPAND_SZ the bytes are the same as with REG_SZ, so a different outcome can only come
// from the type.
StoredValue text(const QString& value, ValueType type = REG_SZ) {
    return {StoredValue::Layout::TextWithNul, type, value};
}
StoredValue zeroBytes() {
    return {StoredValue::Layout::ZeroBytes, REG_SZ, {}};
}
StoredValue tooLarge() {
    return {StoredValue::Layout::TooLarge, REG_SZ, {}};
}

// Adds but never removes: storing noKey() or absent() over an earlier value leaves that value in
// the registry.
void store(MemoryRegistry& registry, const QString& key, const QString& name,
           const StoredValue& value, const ToolFolder& folder) {
    if (value.layout != StoredValue::Layout::NoKey)
        registry.addKey(HKEY_LOCAL_MACHINE, key);
    if (value.layout != StoredValue::Layout::NoKey && value.layout != StoredValue::Layout::Absent)
        registry.setValue(HKEY_LOCAL_MACHINE, key, name, value.type, value.bytes(folder));
}

// The two values, their keys and names spelled as a Windows machine spells them.
void store(MemoryRegistry& registry, const ToolFolder& folder, const StoredValue& first,
           const StoredValue& second) {
    store(registry, QStringLiteral("Software\\Microsoft\\Shared Tools\\MSInfo"),
          QStringLiteral("Path"), first, folder);
    store(registry, QStringLiteral("Software\\Microsoft\\Shared Tools Location"),
          QStringLiteral("MSInfo"), second, folder);
}

} // namespace

// Lets a StoredValue travel through a test data column. It has to stand outside any namespace and
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(StoredValue)

class StartSysInfoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsToolOrShowsMessage_data();
    void startsToolOrShowsMessage();
    void startsTheToolAnewOnEachCall();
    void startsEachCallWithAnEmptyPathText();
    void repeatsBothLookupsAfterTheMessage();
    void thisPlatformShowsTheMessage();

private:
    // Checks that exactly the one message box was shown, with one OK button and the caption.
    void verifyOneMessage();

    // Filled by the hook during a call and emptied by init, so its size counts the boxes of one
    // row or test only.
    QList<ShownBox> boxes_;
};

void StartSysInfoTest::init() {
    forms::Runtime::identify(kelmoranProgram());
    boxes_.clear();
    // The hook answers at once in place of a real box, which would wait for a click. It keeps a
    // pointer to this object, so cleanup has to take it out again.
    forms::setMessageBoxHook([this](const forms::MessageBoxRequest& request) {
        boxes_.append(shownBox(request));
        return 1; // OK
    });
}

void StartSysInfoTest::cleanup() {
    forms::setMessageBoxHook({});
}

// A check that fails in here leaves only this helper: the test is marked as failed, but the
// calling function goes on. The size is compared first so that first() is not called on an empty
// list.
void StartSysInfoTest::verifyOneMessage() {
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_.first().prompt, kMessage);
    QCOMPARE(boxes_.first().buttons, 0);
    QCOMPARE(boxes_.first().caption, QStringLiteral("Kelmoran"));
    QCOMPARE(boxes_.first().owner, kOwnerWindow);
}

void StartSysInfoTest::startsToolOrShowsMessage_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<StoredValue>("first");
    QTest::addColumn<StoredValue>("second");
    QTest::addColumn<QString>("startedProgram"); // empty: nothing may run
    QTest::addColumn<QString>("startedAs");
    // The values queried, in order. An empty list means that neither key could be opened.
    QTest::addColumn<QStringList>("lookups");

    // The two tools differ in folder and in spelling, so the recorded run tells which of the two
    // values led to it.
    const QString firstTool = QStringLiteral("program:MSInfo/msinfo32.exe");
    const QString folderTool = QStringLiteral("program:Tools/MSINFO32.EXE");
    const StoredValue firstPath = text(QStringLiteral("<tmp>/MSInfo/msinfo32.exe"));
    const StoredValue folder = text(QStringLiteral("<tmp>/Tools"));
    const QStringList firstOnly{kFirstLookup};
    const QStringList both{kFirstLookup, kSecondLookup};

    // The first value: started as it stands; whatever happens, the second is never read.
    QTest::newRow("first value names a program")
        << QStringList{firstTool, folderTool} << firstPath << folder
        << QStringLiteral("MSInfo/msinfo32.exe") << QStringLiteral("<tmp>/MSInfo/msinfo32.exe")
        << firstOnly;
    // "Program" is a real program here, so a path cut at its first blank would start it and be
    // noticed.
    QTest::newRow("first value names a path with blanks")
        << QStringList{QStringLiteral("program:Program"),
                       QStringLiteral("program:Program Files/Shared Tools/msinfo32.exe")}
        << text(QStringLiteral("<tmp>/Program Files/Shared Tools/msinfo32.exe")) << noKey()
        << QStringLiteral("Program Files/Shared Tools/msinfo32.exe")
        << QStringLiteral("<tmp>/Program Files/Shared Tools/msinfo32.exe") << firstOnly;
    QTest::newRow("first value in Windows separators")
        << QStringList{firstTool} << text(QStringLiteral("<tmpWin>\\MSInfo\\msinfo32.exe"))
        << noKey() << QStringLiteral("MSInfo/msinfo32.exe")
        << QStringLiteral("<tmp>/MSInfo/msinfo32.exe") << firstOnly;
    // The second value would lead to a working tool, yet the message is expected: a first value
    // that was read is not replaced when its path fails.
    QTest::newRow("first value names no file")
        << QStringList{folderTool} << firstPath << folder << QString() << QString() << firstOnly;
    // Stored as a single NUL, so the value is read successfully as an empty text. That counts as
    // found and the second lookup is skipped.
    QTest::newRow("first value is empty") << QStringList{folderTool} << text(QString()) << folder
                                          << QString() << QString() << firstOnly;
    QTest::newRow("first value names a file without the right to run")
        << QStringList{QStringLiteral("file:MSInfo/msinfo32.exe"), folderTool} << firstPath
        << folder << QString() << QString() << firstOnly;
    QTest::newRow("first value names a file that is no program")
        << QStringList{QStringLiteral("junk:MSInfo/msinfo32.exe"), folderTool} << firstPath
        << folder << QString() << QString() << firstOnly;
    QTest::newRow("first value names a folder")
        << QStringList{QStringLiteral("dir:MSInfo"), folderTool}
        << text(QStringLiteral("<tmp>/MSInfo")) << folder << QString() << QString() << firstOnly;
    // The path is right and the tool is there; only the type differs. The value counts as read but
    // delivers no text, so there is nothing to start and the second value is not tried.
    QTest::newRow("first value is expandable text")
        << QStringList{firstTool, folderTool}
        << text(QStringLiteral("<tmp>/MSInfo/msinfo32.exe"), REG_EXPAND_SZ) << folder << QString()
        << QString() << firstOnly;
    // A text ending in two NULs keeps one: no file's path goes on after a NUL.
    QTest::newRow("first value ends in two NULs")
        << QStringList{firstTool, folderTool}
        << text(QStringLiteral("<tmp>/MSInfo/msinfo32.exe") + QChar(u'\0')) << folder << QString()
        << QString() << firstOnly;
    // No bytes at all, not even a NUL, still count as a value that was found.
    QTest::newRow("first value of 0 bytes")
        << QStringList{folderTool} << zeroBytes() << folder << QString() << QString() << firstOnly;

    // No first value: the folder of the second, with "\MSINFO32.EXE" appended as it is.
    QTest::newRow("second value's folder holds the tool")
        << QStringList{folderTool} << absent() << folder << QStringLiteral("Tools/MSINFO32.EXE")
        << QStringLiteral("<tmp>/Tools/MSINFO32.EXE") << both;
    // Unlike an empty or expandable value, one that is too large counts as not read, so the
    // launcher goes on to the second.
    QTest::newRow("first value too large to read")
        << QStringList{folderTool} << tooLarge() << folder << QStringLiteral("Tools/MSINFO32.EXE")
        << QStringLiteral("<tmp>/Tools/MSINFO32.EXE") << both;
    // "<tmp>/Tools\" with "\MSINFO32.EXE" appended has two backslashes in a row, and the recorded
    // path accordingly has two slashes.
    QTest::newRow("second value ends in a backslash")
        << QStringList{folderTool} << absent() << text(QStringLiteral("<tmp>/Tools\\"))
        << QStringLiteral("Tools/MSINFO32.EXE") << QStringLiteral("<tmp>/Tools//MSINFO32.EXE")
        << both;
    QTest::newRow("second value in Windows separators")
        << QStringList{folderTool} << absent() << text(QStringLiteral("<tmpWin>\\Tools"))
        << QStringLiteral("Tools/MSINFO32.EXE") << QStringLiteral("<tmp>/Tools/MSINFO32.EXE")
        << both;
    // The "Shared" program is the decoy for a path cut at its blank.
    QTest::newRow("second value names a folder with blanks")
        << QStringList{QStringLiteral("program:Shared"),
                       QStringLiteral("program:Shared Tools/MSINFO32.EXE")}
        << absent() << text(QStringLiteral("<tmp>/Shared Tools"))
        << QStringLiteral("Shared Tools/MSINFO32.EXE")
        << QStringLiteral("<tmp>/Shared Tools/MSINFO32.EXE") << both;
    // A hidden tool file cannot occur here: its name is MSINFO32.EXE, which starts with no '.'.
    QTest::newRow("second value's folder lacks the tool")
        << QStringList{QStringLiteral("dir:Tools")} << absent() << folder << QString() << QString()
        << both;
    QTest::newRow("tool is a folder") << QStringList{QStringLiteral("dir:Tools/MSINFO32.EXE")}
                                      << absent() << folder << QString() << QString() << both;
    QTest::newRow("tool is a pipe, a system file here")
        << QStringList{QStringLiteral("fifo:Tools/MSINFO32.EXE")} << absent() << folder << QString()
        << QString() << both;
    // The file passes the test for existence and only the start fails; the user gets the same
    // message as when no file is found.
    QTest::newRow("tool is found but may not be run")
        << QStringList{QStringLiteral("file:Tools/MSINFO32.EXE")} << absent() << folder << QString()
        << QString() << both;
    QTest::newRow("tool is found but is no program")
        << QStringList{QStringLiteral("junk:Tools/MSINFO32.EXE")} << absent() << folder << QString()
        << QString() << both;
    // The folder text stays empty: only "\MSINFO32.EXE" is tested, and no such file is there.
    QTest::newRow("second value is expandable text")
        << QStringList{folderTool} << absent() << text(QStringLiteral("<tmp>/Tools"), REG_EXPAND_SZ)
        << QString() << QString() << both;
    // As with expandable text, the folder text is empty and "\MSINFO32.EXE" alone is tested.
    QTest::newRow("second value of 0 bytes")
        << QStringList{folderTool} << absent() << zeroBytes() << QString() << QString() << both;
    // Both keys exist, so both queries are recorded although neither finds a value. In the next
    // row the keys are missing too and nothing is recorded.
    QTest::newRow("neither value")
        << QStringList{folderTool} << absent() << absent() << QString() << QString() << both;
    QTest::newRow("neither key") << QStringList{folderTool} << noKey() << noKey() << QString()
                                 << QString() << QStringList();
}

void StartSysInfoTest::startsToolOrShowsMessage() {
    QFETCH(QStringList, entries);
    QFETCH(StoredValue, first);
    QFETCH(StoredValue, second);
    QFETCH(QString, startedProgram);
    QFETCH(QString, startedAs);
    QFETCH(QStringList, lookups);

    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create(entries));
    MemoryRegistry registry;
    // Looking up a path needs no more than reading. Keys opened with write rights would be
    // refused, and the rows that expect a start would fail.
    registry.refuseAccess(MemoryRegistry::kWriteRights);
    store(registry, folder, first, second);
    const QStringList contentsBefore = folder.contents();

    RegistryValueReader reader(registry);
    SystemInformationLauncher launcher(reader);
    launcher.StartSysInfo(kOwnerWindow);

    if (startedProgram.isEmpty()) {
        verifyOneMessage();
    } else {
        // Can be checked at once, since the hook runs inside the call; the program's record comes
        // later and has to be polled for.
        QVERIFY(boxes_.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(startedProgram),
                                  QStringList{QStringLiteral("0|") + folder.expand(startedAs)},
                                  5000);
    }
    // Compares order as well as content, so an early or repeated lookup fails even when the right
    // program ran.
    QCOMPARE(registry.queriedValues(), lookups);
    // Every key that was opened must be closed again, whichever way the call ended. The launcher
    // and reader still exist here, so closing cannot be left to their destruction.
    QCOMPARE(registry.openKeyCount(), 0);

    // Give a program started by mistake the time to show itself.
    QTest::qWait(200);
    QCOMPARE(folder.programsThatRanBesides(startedProgram), QStringList());
    // Nothing written: the folder holds what it held, plus the started program's own record.
    QCOMPARE(folder.contentsBesidesRecordOf(startedProgram), contentsBefore);
}

// Uses one launcher for both calls, because state kept between calls is what could go wrong.
void StartSysInfoTest::startsTheToolAnewOnEachCall() {
    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create({QStringLiteral("program:Tools/MSINFO32.EXE")}));
    MemoryRegistry registry;
    store(registry, folder, absent(), text(QStringLiteral("<tmp>/Tools")));
    RegistryValueReader reader(registry);
    SystemInformationLauncher launcher(reader);

    launcher.StartSysInfo(kOwnerWindow);
    // The second call waits for the first record, so the two runs do not overlap.
    QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(QStringLiteral("Tools/MSINFO32.EXE")).size(), 1, 5000);
    launcher.StartSysInfo(kOwnerWindow);

    // Each call starts from an empty path text: the second start is of the same path.
    const QString run =
        QStringLiteral("0|") + folder.expand(QStringLiteral("<tmp>/Tools/MSINFO32.EXE"));
    QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(QStringLiteral("Tools/MSINFO32.EXE")),
                              (QStringList{run, run}), 5000);
    QVERIFY(boxes_.isEmpty());
}

// The first call starts a tool, the second reads a value that delivers no text. A path kept from
// the first call would start the tool again instead of showing the message.
void StartSysInfoTest::startsEachCallWithAnEmptyPathText() {
    ToolFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.create({QStringLiteral("program:MSInfo/msinfo32.exe")}));
    const StoredValue toolPath = text(QStringLiteral("<tmp>/MSInfo/msinfo32.exe"));
    MemoryRegistry registry;
    store(registry, folder, toolPath, noKey());
    RegistryValueReader reader(registry);
    SystemInformationLauncher launcher(reader);
    launcher.StartSysInfo(kOwnerWindow);
    // Waits until the first run is recorded; otherwise it could arrive late and be taken for a
    // second one.
    QTRY_COMPARE_WITH_TIMEOUT(folder.runsOf(QStringLiteral("MSInfo/msinfo32.exe")).size(), 1, 5000);

    // An expandable text leaves the path text as it was: empty, not the path the last call started.
    store(registry, folder, text(toolPath.text, REG_EXPAND_SZ), noKey());
    launcher.StartSysInfo(kOwnerWindow);

    // Exactly one box over both calls also means that the first call showed none.
    verifyOneMessage();
    QTest::qWait(200);
    // Still one run after the wait, so the second call started nothing.
    QCOMPARE(folder.runsOf(QStringLiteral("MSInfo/msinfo32.exe")).size(), 1);
}

// A failed search must not be remembered: the second call asks for both values again, in the same
// order.
void StartSysInfoTest::repeatsBothLookupsAfterTheMessage() {
    ToolFolder folder;
    QVERIFY(folder.isValid());
    MemoryRegistry registry;
    store(registry, folder, absent(), absent());
    RegistryValueReader reader(registry);
    SystemInformationLauncher launcher(reader);

    launcher.StartSysInfo(kOwnerWindow);
    // Has to come before the second call, since it accepts exactly one box.
    verifyOneMessage();
    launcher.StartSysInfo(kOwnerWindow);

    QCOMPARE(boxes_.size(), 2);
    QCOMPARE(registry.queriedValues(),
             (QStringList{kFirstLookup, kSecondLookup, kFirstLookup, kSecondLookup}));
}

// Reads the real registry of the platform and so holds only where that yields no tool to start. No
// folder is needed because nothing may run.
void StartSysInfoTest::thisPlatformShowsTheMessage() {
    RegistryValueReader reader(platform::systemRegistry());
    SystemInformationLauncher launcher(reader);

    launcher.StartSysInfo(kOwnerWindow);

    verifyOneMessage();
}

// No display is needed, because the hook takes the place of the message box.
QTEST_GUILESS_MAIN(StartSysInfoTest)
#include "tst_startsysinfo.moc"
