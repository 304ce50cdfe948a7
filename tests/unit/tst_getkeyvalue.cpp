/*
 * Checks how a text value is read from the registry, at two levels. A table of cases and a few
 * single tests drive the byte-level reader over a registry held in memory, and the later tests
 * call the About window's own GetKeyValue, whose texts are UTF-16 and pass through the
 * Windows-1251 code page. Each test fills its registry first, then makes the call, then checks the
 * result, the text handed back and, in several tests, what the registry recorded. One test asks
 * the platform's real registry instead.
 */
#include "MemoryRegistry.h"
#include "QtTexts.h"

#include "forms/RuntimeError.h"
#include "info_windows/RegistryValueReader.h"
#include "info_windows/frmAbout.h"
#include "platform/registry/SystemRegistry.h"
#include "tests/cases/GetKeyValueCases.h"

#include <QTest>

using namespace platform::winreg;
using getkeyvalue_cases::Fixture;

namespace {

// The table's bytes as the registry in memory holds them.
QByteArray stored(const std::string& bytes) {
    // The size is passed because a stored value may hold NULs; built from the pointer alone, the
    // array would end at the first one.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// A key and value of the Windows machine's spelling holding one text, with its NUL.
void storeText(MemoryRegistry& registry, const QString& key, const QString& name,
               const QByteArray& text) {
    // The appended NUL counts as data: "msinfo" is stored as 7 bytes. The terminator QByteArray
    // keeps for itself is not part of its size.
    registry.setValue(HKEY_LOCAL_MACHINE, key, name, REG_SZ, text + '\0');
}

} // namespace

// The tests share no state through members, so they can run singly or in any order.
class GetKeyValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsValue_data();
    void readsValue();
    void asksForReadAccessOnly();
    void thisPlatformsRegistryHoldsNothing();

    // The About window's own GetKeyValue, on the window's texts.
    void readsTextInTheAnsiCodePage();
    void namesTravelInTheAnsiCodePage();
    void namesComeBackAsTheirAnsiCopies();
    void keyValLeftAsItWasKeepsWhatTheCodePageCannotHold();
    void errorReachesTheCallerThroughTheWindow();
};

// Each row is one case of the table that the Windows test runs against the real registry too.
void GetKeyValueTest::readsValue_data() {
    QTest::addColumn<int>("index");
    const auto& cases = getkeyvalue_cases::cases();
    // A row carries only the index, so the case type needs no registration with Qt's meta-type
    // system; the test looks the case up again in the same table.
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

void GetKeyValueTest::readsValue() {
    QFETCH(int, index);
    const getkeyvalue_cases::Case& c = getkeyvalue_cases::cases().at(std::size_t(index));
    const QString storedKey = QString::fromLatin1(getkeyvalue_cases::kStoredKey);
    const QString storedValue = QString::fromLatin1(getkeyvalue_cases::kStoredValue);

    MemoryRegistry registry;
    // As for an ordinary user below HKEY_LOCAL_MACHINE: a read works, a right to change is refused.
    registry.refuseAccess(MemoryRegistry::kWriteRights);
    switch (c.fixture) {
    case Fixture::StoredValue:
        registry.setValue(HKEY_LOCAL_MACHINE, storedKey, storedValue, c.type, stored(c.stored));
        break;
    // The key is there, but its one value has another name, so opening the key succeeds and only
    // the value is missing.
    case Fixture::KeyWithoutValue:
        registry.setValue(HKEY_LOCAL_MACHINE, storedKey,
                          QString::fromLatin1(getkeyvalue_cases::kOtherValue), c.type,
                          stored(c.stored));
        break;
    // The asked value name exists one level up, so a reader that settled for the parent key would
    // find this text and fail the case.
    case Fixture::NoKey:
        storeText(registry, QString::fromLatin1(getkeyvalue_cases::kParentKey), storedValue,
                  getkeyvalue_cases::kParentValueText);
        break;
    // Same key and value name under the other root; the call below asks HKEY_LOCAL_MACHINE, so the
    // root argument must be honoured.
    case Fixture::ValueBelowOtherRoot:
        registry.setValue(HKEY_CURRENT_USER, storedKey, storedValue, c.type, stored(c.stored));
        break;
    }

    const getkeyvalue_cases::Outcome outcome =
        getkeyvalue_cases::readAskedValue(registry, HKEY_LOCAL_MACHINE, c);

    QCOMPARE(outcome.error, c.expectedError);
    // A call that raised an error returned nothing, so the result counts only when no error is
    // expected. The text and the open keys are checked either way.
    if (c.expectedError == 0)
        QCOMPARE(outcome.result, c.expectedResult);
    // Both sides go through stored() so that they are compared byte by byte, embedded NULs
    // included.
    QCOMPARE(stored(outcome.keyVal), stored(c.expectedKeyVal));
    QCOMPARE(registry.openKeyCount(), 0);
}

void GetKeyValueTest::asksForReadAccessOnly() {
    MemoryRegistry registry;
    storeText(registry, QString::fromLatin1(getkeyvalue_cases::kStoredKey),
              QString::fromLatin1(getkeyvalue_cases::kStoredValue), "msinfo");
    RegistryValueReader reader(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    std::string keyName = getkeyvalue_cases::kAskedKey;
    std::string valueName = getkeyvalue_cases::kAskedValue;
    std::string keyVal;

    QVERIFY(reader.GetKeyValue(root, keyName, valueName, keyVal));
    // The list must match whole: a second request, or KEY_READ combined with any other right,
    // fails here.
    QCOMPARE(registry.requestedAccess(), QList<AccessRights>{KEY_READ});
}

void GetKeyValueTest::thisPlatformsRegistryHoldsNothing() {
    RegistryValueReader reader(platform::systemRegistry());
    std::int32_t root = HKEY_LOCAL_MACHINE;
    std::string keyName = getkeyvalue_cases::kAskedKey;
    std::string valueName = getkeyvalue_cases::kAskedValue;
    // Starts non-empty so that the last check can tell a text that was cleared from one that was
    // never touched.
    std::string keyVal = "held before";

    QVERIFY(!reader.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(keyVal, std::string());
}

void GetKeyValueTest::readsTextInTheAnsiCodePage() {
    MemoryRegistry registry;
    // The bytes are Windows-1251: CF is 'П', FB is 'ы' and B8 is 'ё', which lies outside the
    // unbroken run from 'А' (C0) to 'я' (FF).
    storeText(registry, QString::fromLatin1(getkeyvalue_cases::kStoredKey),
              QString::fromLatin1(getkeyvalue_cases::kStoredValue),
              "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xB8");
    frmAbout form(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    forms::String keyName = (QString::fromLatin1(getkeyvalue_cases::kAskedKey)).toStdU16String();
    forms::String valueName =
        (QString::fromLatin1(getkeyvalue_cases::kAskedValue)).toStdU16String();
    forms::String keyVal;

    QVERIFY(form.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(qs(keyVal), QStringLiteral("Программы ё"));
}

void GetKeyValueTest::namesTravelInTheAnsiCodePage() {
    MemoryRegistry registry;
    storeText(registry, QStringLiteral("Программы\\Кельморан"), QStringLiteral("Путь"), "found");
    frmAbout form(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    forms::String keyName = (QStringLiteral("ПРОГРАММЫ\\кельморан")).toStdU16String();
    forms::String valueName = (QStringLiteral("пУТЬ")).toStdU16String();
    forms::String keyVal;

    QVERIFY(form.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(qs(keyVal), QStringLiteral("found"));
    // The names are asked in the opposite case to the stored ones. The lookup still succeeds, and
    // the record shows the caller's spelling, so the Cyrillic letters arrived intact.
    QCOMPARE(registry.queriedValues(), QStringList{QStringLiteral("ПРОГРАММЫ\\кельморан\\пУТЬ")});
}

void GetKeyValueTest::namesComeBackAsTheirAnsiCopies() {
    // 'é' has no place in Windows-1251: the copy handed over holds '?', and that copy is what the
    // caller's variables hold afterwards.
    MemoryRegistry registry;
    // Stored under the '?' spellings, because the lookup is made with the converted names.
    storeText(registry, QStringLiteral("Caf?"), QStringLiteral("N?me"), "found");
    frmAbout form(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    forms::String keyName = (QStringLiteral("Café")).toStdU16String();
    forms::String valueName = (QStringLiteral("Náme")).toStdU16String();
    forms::String keyVal;

    QVERIFY(form.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(qs(keyVal), QStringLiteral("found"));
    QCOMPARE(qs(keyName), QStringLiteral("Caf?"));
    QCOMPARE(qs(valueName), QStringLiteral("N?me"));
}

void GetKeyValueTest::keyValLeftAsItWasKeepsWhatTheCodePageCannotHold() {
    // KeyVal is no text handed to the registry: a value that leaves it alone leaves its 'é' too.
    MemoryRegistry registry;
    // The length 13 is the 12 characters of %SystemRoot% and the NUL. For this type the call
    // returns True yet does not write KeyVal.
    registry.setValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(getkeyvalue_cases::kStoredKey),
                      QString::fromLatin1(getkeyvalue_cases::kStoredValue), REG_EXPAND_SZ,
                      QByteArray("%SystemRoot%\0", 13));
    frmAbout form(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    forms::String keyName = (QString::fromLatin1(getkeyvalue_cases::kAskedKey)).toStdU16String();
    forms::String valueName =
        (QString::fromLatin1(getkeyvalue_cases::kAskedValue)).toStdU16String();
    forms::String keyVal = (QStringLiteral("café")).toStdU16String();

    QVERIFY(form.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(qs(keyVal), QStringLiteral("café"));
}

void GetKeyValueTest::errorReachesTheCallerThroughTheWindow() {
    MemoryRegistry registry;
    // The value exists but holds no bytes at all, not even the NUL that storeText would add;
    // reading it raises the error.
    registry.setValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(getkeyvalue_cases::kStoredKey),
                      QString::fromLatin1(getkeyvalue_cases::kStoredValue), REG_SZ, QByteArray());
    frmAbout form(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    forms::String keyName = (QString::fromLatin1(getkeyvalue_cases::kAskedKey)).toStdU16String();
    forms::String valueName =
        (QString::fromLatin1(getkeyvalue_cases::kAskedValue)).toStdU16String();
    forms::String keyVal = (QStringLiteral("Программы")).toStdU16String();

    // Stays 0 if nothing is thrown, so a call that returns normally fails the comparison below.
    int error = 0;
    try {
        form.GetKeyValue(root, keyName, valueName, keyVal);
    } catch (const forms::RuntimeError& raised) {
        error = raised.Number();
    }
    QCOMPARE(error, forms::RuntimeError::InvalidProcedureCall);
    QCOMPARE(qs(keyVal), QStringLiteral("Программы"));
    // The key must be closed even though the call was left by an exception.
    QCOMPARE(registry.openKeyCount(), 0);
}

// No application object is created; the About window is constructed here but never shown.
QTEST_APPLESS_MAIN(GetKeyValueTest)
#include "tst_getkeyvalue.moc"
