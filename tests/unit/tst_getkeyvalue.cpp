#include "MemoryRegistry.h"

#include "forms/RuntimeError.h"
#include "info_windows/RegistryValueReader.h"
#include "platform/registry/EmptyRegistry.h"

#include <QTest>

using namespace platform::winreg;

namespace {

// What the store holds for a case, besides the value under test.
enum class Fixture { StoredValue, KeyWithoutValue, NoKey, ValueBelowOtherRoot };

// The key and value a case looks up, and how a Windows machine spells them.
const QString kAskedKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kAskedValue = QStringLiteral("PATH");
const QString kStoredKey = QStringLiteral("Software\\Microsoft\\Shared Tools\\MSInfo");
const QString kStoredValue = QStringLiteral("Path");

template <qsizetype N> QByteArray bytes(const char (&stored)[N]) {
    return QByteArray(stored, N - 1); // every byte written, embedded NULs included
}

// The bytes of a 32-bit number as the registry stores it: least significant byte first.
QByteArray dword(quint32 number) {
    QByteArray stored;
    for (int i = 0; i < 4; ++i)
        stored.append(char((number >> (8 * i)) & 0xFF));
    return stored;
}

QString withNul(const QString& text) {
    return text + QChar(u'\0');
}

} // namespace

class GetKeyValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsValue_data();
    void readsValue();
    void asksForReadAccessOnly();
    void namesTravelInTheAnsiCodePage();
    void namesComeBackAsTheirAnsiCopies();
    void thisPlatformsRegistryHoldsNothing();
};

void GetKeyValueTest::readsValue_data() {
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<ValueType>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("keyValOnEntry");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QString>("expectedKeyVal");
    QTest::addColumn<int>("expectedError"); // 0: no error raised

    const auto stored = Fixture::StoredValue;
    const QString kept = QStringLiteral("held before");

    // Texts: at most one final NUL is dropped.
    QTest::newRow("text with its NUL")
        << stored << REG_SZ << bytes("C:\\Program Files\\msinfo32.exe\0") << QString() << true
        << QStringLiteral("C:\\Program Files\\msinfo32.exe") << 0;
    QTest::newRow("text without its NUL") << stored << REG_SZ << bytes("msinfo") << QString()
                                          << true << QStringLiteral("msinfo") << 0;
    QTest::newRow("empty text as one NUL")
        << stored << REG_SZ << bytes("\0") << kept << true << QString() << 0;
    QTest::newRow("text ending in two NULs") << stored << REG_SZ << bytes("ab\0\0") << QString()
                                             << true << withNul(QStringLiteral("ab")) << 0;
    QTest::newRow("Windows-1251 text, one character a byte")
        << stored << REG_SZ << bytes("\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB \xB8\0") << QString()
        << true << QStringLiteral("Программы ё") << 0;
    QTest::newRow("text replaces what KeyVal held")
        << stored << REG_SZ << bytes("new\0") << kept << true << QStringLiteral("new") << 0;

    // The buffer's 1,024 bytes.
    QTest::newRow("1,024 bytes with the NUL")
        << stored << REG_SZ << QByteArray(1023, 'a').append('\0') << QString() << true
        << QString(1023, u'a') << 0;
    QTest::newRow("1,024 bytes without a NUL") << stored << REG_SZ << QByteArray(1024, 'a')
                                               << QString() << true << QString(1024, u'a') << 0;
    QTest::newRow("1,025 bytes") << stored << REG_SZ << QByteArray(1024, 'a').append('\0') << kept
                                 << false << QString() << 0;

    // 32-bit numbers: the kept bytes from the last to the first, two uppercase digits each.
    QTest::newRow("number with a nonzero top byte")
        << stored << REG_DWORD << dword(0x81A2B3C4) << QString() << true
        << QStringLiteral("&h81A2B3C4") << 0;
    QTest::newRow("number with a zero top byte loses it")
        << stored << REG_DWORD << dword(0x00ABCDEF) << QString() << true
        << QStringLiteral("&hABCDEF") << 0;
    QTest::newRow("number with bytes below 16")
        << stored << REG_DWORD << dword(0x7F0A0B05) << QString() << true
        << QStringLiteral("&h7F0A0B05") << 0;
    QTest::newRow("number with a zero low byte keeps it")
        << stored << REG_DWORD << dword(0x12345600) << QString() << true
        << QStringLiteral("&h12345600") << 0;
    QTest::newRow("number zero") << stored << REG_DWORD << dword(0) << QString() << true
                                 << QStringLiteral("&h000000") << 0;
    QTest::newRow("number replaces what KeyVal held")
        << stored << REG_DWORD << dword(0x01020304) << kept << true << QStringLiteral("&h01020304")
        << 0;

    // Other types are read and leave KeyVal as it was.
    QTest::newRow("expandable text, empty on entry")
        << stored << REG_EXPAND_SZ << bytes("%SystemRoot%\\msinfo32.exe\0") << QString() << true
        << QString() << 0;
    QTest::newRow("expandable text")
        << stored << REG_EXPAND_SZ << bytes("%SystemRoot%\\msinfo32.exe\0") << kept << true << kept
        << 0;
    QTest::newRow("raw bytes") << stored << REG_BINARY << bytes("\x01\x02\0") << kept << true
                               << kept << 0;
    QTest::newRow("multiple texts")
        << stored << REG_MULTI_SZ << bytes("one\0two\0\0") << kept << true << kept << 0;

    // Nothing to read.
    QTest::newRow("missing key") << Fixture::NoKey << REG_SZ << QByteArray() << kept << false
                                 << QString() << 0;
    QTest::newRow("key without the value")
        << Fixture::KeyWithoutValue << REG_SZ << QByteArray() << kept << false << QString() << 0;
    QTest::newRow("value below another root")
        << Fixture::ValueBelowOtherRoot << REG_SZ << bytes("msinfo\0") << kept << false << QString()
        << 0;

    // A value of 0 bytes has no last byte: error 5, whatever its type.
    QTest::newRow("text of 0 bytes")
        << stored << REG_SZ << QByteArray() << kept << false << kept << 5;
    QTest::newRow("raw value of 0 bytes")
        << stored << REG_BINARY << QByteArray() << kept << false << kept << 5;
}

void GetKeyValueTest::readsValue() {
    QFETCH(Fixture, fixture);
    QFETCH(ValueType, type);
    QFETCH(QByteArray, stored);
    QFETCH(QString, keyValOnEntry);
    QFETCH(bool, expectedResult);
    QFETCH(QString, expectedKeyVal);
    QFETCH(int, expectedError);

    MemoryRegistry registry;
    // As for an ordinary user below HKEY_LOCAL_MACHINE: a read works, a right to change is refused.
    registry.refuseAccess(MemoryRegistry::kWriteRights);
    switch (fixture) {
    case Fixture::StoredValue:
        registry.setValue(HKEY_LOCAL_MACHINE, kStoredKey, kStoredValue, type, stored);
        break;
    case Fixture::KeyWithoutValue:
        registry.setValue(HKEY_LOCAL_MACHINE, kStoredKey, QStringLiteral("Other"), type, stored);
        break;
    case Fixture::NoKey:
        registry.setValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Microsoft\\Shared Tools"),
                          kStoredValue, REG_SZ, bytes("elsewhere\0"));
        break;
    case Fixture::ValueBelowOtherRoot:
        registry.setValue(HKEY_CURRENT_USER, kStoredKey, kStoredValue, type, stored);
        break;
    }

    RegistryValueReader reader(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString keyName = kAskedKey;
    QString valueName = kAskedValue;
    QString keyVal = keyValOnEntry;
    bool result = false;
    int error = 0;
    try {
        result = reader.GetKeyValue(root, keyName, valueName, keyVal);
    } catch (const forms::RuntimeError& raised) {
        error = raised.Number();
    }

    QCOMPARE(error, expectedError);
    if (expectedError == 0)
        QCOMPARE(result, expectedResult);
    QCOMPARE(keyVal, expectedKeyVal);
    QCOMPARE(registry.openKeyCount(), 0);
}

void GetKeyValueTest::asksForReadAccessOnly() {
    MemoryRegistry registry;
    registry.setValue(HKEY_LOCAL_MACHINE, kStoredKey, kStoredValue, REG_SZ, bytes("msinfo\0"));
    RegistryValueReader reader(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString keyName = kAskedKey;
    QString valueName = kAskedValue;
    QString keyVal;

    QVERIFY(reader.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(registry.requestedAccess(), QList<AccessRights>{KEY_READ});
}

void GetKeyValueTest::namesTravelInTheAnsiCodePage() {
    MemoryRegistry registry;
    registry.setValue(HKEY_LOCAL_MACHINE, QStringLiteral("Программы\\Кельморан"),
                      QStringLiteral("Путь"), REG_SZ, bytes("found\0"));
    RegistryValueReader reader(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString keyName = QStringLiteral("ПРОГРАММЫ\\кельморан");
    QString valueName = QStringLiteral("пУТЬ");
    QString keyVal;

    QVERIFY(reader.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(keyVal, QStringLiteral("found"));
    QCOMPARE(registry.queriedValues(), QStringList{QStringLiteral("ПРОГРАММЫ\\кельморан\\пУТЬ")});
}

void GetKeyValueTest::namesComeBackAsTheirAnsiCopies() {
    // 'é' has no place in Windows-1251: the copy handed over holds '?', and that copy is what the
    // caller's variables hold afterwards.
    MemoryRegistry registry;
    registry.setValue(HKEY_LOCAL_MACHINE, QStringLiteral("Caf?"), QStringLiteral("N?me"), REG_SZ,
                      bytes("found\0"));
    RegistryValueReader reader(registry);
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString keyName = QStringLiteral("Café");
    QString valueName = QStringLiteral("Náme");
    QString keyVal;

    QVERIFY(reader.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(keyVal, QStringLiteral("found"));
    QCOMPARE(keyName, QStringLiteral("Caf?"));
    QCOMPARE(valueName, QStringLiteral("N?me"));
}

void GetKeyValueTest::thisPlatformsRegistryHoldsNothing() {
    RegistryValueReader reader(platform::systemRegistry());
    std::int32_t root = HKEY_LOCAL_MACHINE;
    QString keyName = kAskedKey;
    QString valueName = kAskedValue;
    QString keyVal = QStringLiteral("held before");

    QVERIFY(!reader.GetKeyValue(root, keyName, valueName, keyVal));
    QCOMPARE(keyVal, QString());
}

QTEST_APPLESS_MAIN(GetKeyValueTest)
#include "tst_getkeyvalue.moc"
