// The registry value reader's table of cases, the same that the Linux test runs against its
// registry in memory, run here against the real registry: each value is written with
// RegSetValueExA below HKEY_CURRENT_USER and read back through the reader over advapi32.
#include "CountingRegistry.h"
#include "RegistryWriter.h"
#include "Sections.h"
#include "SystemState.h"

#include "forms/RuntimeError.h"
#include "info_windows/RegistryValueReader.h"
#include "platform/registry/SystemRegistry.h"
#include "tests/cases/GetKeyValueCases.h"

using namespace platform::winreg;
using getkeyvalue_cases::bytes;
using getkeyvalue_cases::Fixture;

namespace {

// The test's own prefix is its registry: the cases read below the current user, and the other
// root is the machine's.
constexpr KeyHandle kAskedRoot = HKEY_CURRENT_USER;
constexpr KeyHandle kOtherRoot = HKEY_LOCAL_MACHINE;

bool isText(ValueType type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Leaves neither root with anything a case may have stored.
bool clear() {
    return registry_writer::removeKey(kAskedRoot, getkeyvalue_cases::kParentKey) &&
           registry_writer::removeValue(kOtherRoot, getkeyvalue_cases::kStoredKey,
                                        getkeyvalue_cases::kStoredValue);
}

bool store(const getkeyvalue_cases::Case& c) {
    using namespace getkeyvalue_cases;
    switch (c.fixture) {
    case Fixture::StoredValue:
        return registry_writer::setValue(kAskedRoot, kStoredKey, kStoredValue, c.type, c.stored);
    case Fixture::KeyWithoutValue:
        return registry_writer::setValue(kAskedRoot, kStoredKey, kOtherValue, c.type, c.stored);
    case Fixture::NoKey:
        return registry_writer::setValue(kAskedRoot, kParentKey, kStoredValue, REG_SZ,
                                         std::string(kParentValueText) + '\0');
    case Fixture::ValueBelowOtherRoot:
        return registry_writer::setValue(kOtherRoot, kStoredKey, kStoredValue, c.type, c.stored);
    }
    return false;
}

// What the system really holds for the value under test: a text in UTF-16, anything else as it
// was written. This tells a difference in the reading from one in the writing.
long expectedWideSize(const getkeyvalue_cases::Case& c) {
    return long(isText(c.type) ? 2 * c.stored.size() : c.stored.size());
}

} // namespace

void runRegistrySection(Checks& checks, const std::vector<std::string>&) {
    // The program's users run a Russian system; its ANSI code page is what every text below is in.
    checks.expectEqual("GetKeyValue: the system's ANSI code page is Windows-1251",
                       system_state::ansiCodePage(), 1251);

    for (const getkeyvalue_cases::Case& c : getkeyvalue_cases::cases()) {
        const std::string name = std::string("GetKeyValue: ") + c.name;
        if (!checks.expect(clear() && store(c), name + ": fixture written"))
            continue;
        if (c.fixture == Fixture::StoredValue)
            checks.expectEqual(name + ": fixture holds its bytes",
                               registry_writer::storedWideSize(kAskedRoot,
                                                               getkeyvalue_cases::kStoredKey,
                                                               getkeyvalue_cases::kStoredValue),
                               expectedWideSize(c));

        CountingRegistry registry(platform::systemRegistry());
        const getkeyvalue_cases::Outcome outcome =
            getkeyvalue_cases::readAskedValue(registry, kAskedRoot, c);

        checks.expectEqual(name + ": error", outcome.error, c.expectedError);
        if (c.expectedError == 0)
            checks.expectEqual(name + ": result", outcome.result, c.expectedResult);
        checks.expectEqual(name + ": KeyVal", outcome.keyVal, c.expectedKeyVal);
        checks.expectEqual(name + ": every opened key closed", registry.openKeys, 0);
    }
    checks.expect(clear(), "GetKeyValue: fixtures removed");

    // Names in the ANSI code page match without regard to case as the registry compares them,
    // Cyrillic letters included (Я/я and Ч/ч are no case pairs in a Western code page): stored
    // as "Software\Программы\Часы Я" and "Путь Ё", asked for as "SOFTWARE\пРОГРАММЫ\чАСЫ я"
    // and "пУТЬ ё".
    const std::string storedKey =
        "Software\\\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB\\\xD7\xE0\xF1\xFB \xDF";
    const std::string askedKey =
        "SOFTWARE\\\xEF\xD0\xCE\xC3\xD0\xC0\xCC\xCC\xDB\\\xF7\xC0\xD1\xDB \xFF";
    const std::string storedName = "\xCF\xF3\xF2\xFC \xA8";
    const std::string askedName = "\xEF\xD3\xD2\xDC \xB8";
    CountingRegistry registry(platform::systemRegistry());
    RegistryValueReader reader(registry);
    std::int32_t root = kAskedRoot;
    std::string keyName = askedKey;
    std::string valueName = askedName;
    std::string keyVal;
    if (checks.expect(
            registry_writer::setValue(kAskedRoot, storedKey, storedName, REG_SZ, bytes("found\0")),
            "GetKeyValue: Cyrillic names: fixture written")) {
        checks.expect(reader.GetKeyValue(root, keyName, valueName, keyVal) && keyVal == "found",
                      "GetKeyValue: Cyrillic names match without regard to case",
                      "KeyVal \"" + escaped(keyVal) + "\"");
        checks.expect(keyName == askedKey && valueName == askedName,
                      "GetKeyValue: Cyrillic names come back as they went");
    }
    registry_writer::removeKey(kAskedRoot, "Software\\\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB");
}
