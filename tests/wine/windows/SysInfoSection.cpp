// The system-information launcher's cases with real files, real registry values and a real
// small Windows program that leaves a marker when it runs: the launcher reads the machine's
// registry through advapi32, tests files with GetFileAttributesA, starts with CreateProcessA and
// reports through MessageBoxA, whose box a watcher reads off the screen and closes.
#include "BoxWatcher.h"
#include "CountingRegistry.h"
#include "RegistryWriter.h"
#include "Sections.h"
#include "TestWindow.h"
#include "ToolFolder.h"
#include "Waiting.h"

#include "info_windows/RegistryValueReader.h"
#include "info_windows/SystemInformationLauncher.h"
#include "platform/registry/SystemRegistry.h"

using namespace platform::winreg;

namespace {

const std::string kMessage = "System Information Is Unavailable At This Time";
// The two lookups as the counting store records them: key path, then value name.
const std::string kFirstLookup = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\PATH";
const std::string kSecondLookup = "SOFTWARE\\Microsoft\\Shared Tools Location\\MSINFO";
// The two values as a Windows machine spells them.
const std::string kFirstKey = "Software\\Microsoft\\Shared Tools\\MSInfo";
const std::string kFirstName = "Path";
const std::string kSecondKey = "Software\\Microsoft\\Shared Tools Location";
const std::string kSecondName = "MSInfo";

// How long a started program may take to leave its marker, and how long one started by mistake
// is given to show itself.
constexpr int kStartTimeout = 15000;
constexpr int kMistakeGrace = 700;
// The number of a dialog's OK button.
constexpr int kOkButton = 1;

// A registry value as a case stores it: a text (with its placeholder), the type it is stored
// under and how its bytes are laid out. An absent value leaves its key in place, empty.
struct StoredValue {
    enum class Layout { NoKey, Absent, TextWithNul, ZeroBytes, TooLarge };
    Layout layout = Layout::NoKey;
    ValueType type = REG_SZ;
    std::string text;
};

StoredValue noKey() {
    return {StoredValue::Layout::NoKey, REG_SZ, {}};
}
StoredValue absent() {
    return {StoredValue::Layout::Absent, REG_SZ, {}};
}
StoredValue text(const std::string& value, ValueType type = REG_SZ) {
    return {StoredValue::Layout::TextWithNul, type, value};
}
StoredValue zeroBytes() {
    return {StoredValue::Layout::ZeroBytes, REG_SZ, {}};
}
StoredValue tooLarge() {
    return {StoredValue::Layout::TooLarge, REG_SZ, {}};
}

bool store(const std::string& key, const std::string& name, const StoredValue& value,
           const ToolFolder& folder) {
    if (!registry_writer::removeKey(HKEY_LOCAL_MACHINE, key))
        return false;
    switch (value.layout) {
    case StoredValue::Layout::NoKey:
        return true;
    case StoredValue::Layout::Absent:
        return registry_writer::createKey(HKEY_LOCAL_MACHINE, key);
    case StoredValue::Layout::TextWithNul:
        return registry_writer::setValue(HKEY_LOCAL_MACHINE, key, name, value.type,
                                         folder.expand(value.text) + '\0');
    case StoredValue::Layout::ZeroBytes:
        return registry_writer::setValue(HKEY_LOCAL_MACHINE, key, name, value.type, {});
    case StoredValue::Layout::TooLarge:
        return registry_writer::setValue(HKEY_LOCAL_MACHINE, key, name, value.type,
                                         std::string(1024, 'a') + '\0');
    }
    return false;
}

bool store(const ToolFolder& folder, const StoredValue& first, const StoredValue& second) {
    return store(kFirstKey, kFirstName, first, folder) &&
           store(kSecondKey, kSecondName, second, folder);
}

// The marker's line for one run started as `path` by the launcher: one argument, the path in
// quotes as the command line, and show command 1.
std::string runAs(const std::string& path) {
    return "1|\"" + path + "\"|1";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line;
    return text;
}

struct Case {
    const char* name;
    std::vector<std::string> entries;
    StoredValue first;
    StoredValue second;
    std::string startedProgram; // empty: nothing may run, and the message shows
    std::string startedAs;
    std::vector<std::string> lookups;
};

std::vector<Case> cases() {
    const std::string firstTool = "program:MSInfo\\msinfo32.exe";
    const std::string folderTool = "program:Tools\\MSINFO32.EXE";
    const StoredValue firstPath = text("<tmp>\\MSInfo\\msinfo32.exe");
    const StoredValue folder = text("<tmp>\\Tools");
    const std::vector<std::string> firstOnly{kFirstLookup};
    const std::vector<std::string> both{kFirstLookup, kSecondLookup};
    const std::string none;

    return {
        // The first value: started as it stands, with no file test; the second is never read.
        {"first value names a program",
         {firstTool, folderTool},
         firstPath,
         folder,
         "MSInfo\\msinfo32.exe",
         "<tmp>\\MSInfo\\msinfo32.exe",
         firstOnly},
        // Split at its blanks, the path would start "<tmp>\Program.exe".
        {"first value names a path with blanks",
         {"program:Program.exe", "program:Program Files\\Shared Tools\\msinfo32.exe"},
         text("<tmp>\\Program Files\\Shared Tools\\msinfo32.exe"),
         noKey(),
         "Program Files\\Shared Tools\\msinfo32.exe",
         "<tmp>\\Program Files\\Shared Tools\\msinfo32.exe",
         firstOnly},
        {"first value names a hidden program, started with no file test",
         {"hidden:MSInfo\\msinfo32.exe"},
         firstPath,
         noKey(),
         "MSInfo\\msinfo32.exe",
         "<tmp>\\MSInfo\\msinfo32.exe",
         firstOnly},
        {"first value names no file", {folderTool}, firstPath, folder, none, none, firstOnly},
        {"first value is empty", {folderTool}, text(""), folder, none, none, firstOnly},
        {"first value names a file that is no program",
         {"junk:MSInfo\\msinfo32.exe", folderTool},
         firstPath,
         folder,
         none,
         none,
         firstOnly},
        {"first value names a folder",
         {"dir:MSInfo", folderTool},
         text("<tmp>\\MSInfo"),
         folder,
         none,
         none,
         firstOnly},
        {"first value names a program without its extension",
         {firstTool, folderTool},
         text("<tmp>\\MSInfo\\msinfo32"),
         folder,
         none,
         none,
         firstOnly},
        {"first value is expandable text",
         {firstTool, folderTool},
         text("<tmp>\\MSInfo\\msinfo32.exe", REG_EXPAND_SZ),
         folder,
         none,
         none,
         firstOnly},
        // A text ending in two NULs keeps one: no file's path goes on after a NUL.
        {"first value ends in two NULs",
         {firstTool, folderTool},
         text(std::string("<tmp>\\MSInfo\\msinfo32.exe") + '\0'),
         folder,
         none,
         none,
         firstOnly},
        {"first value of 0 bytes", {folderTool}, zeroBytes(), folder, none, none, firstOnly},

        // No first value: the folder of the second, with "\MSINFO32.EXE" appended as it is.
        {"second value's folder holds the tool",
         {folderTool},
         absent(),
         folder,
         "Tools\\MSINFO32.EXE",
         "<tmp>\\Tools\\MSINFO32.EXE",
         both},
        {"first value too large to read",
         {folderTool},
         tooLarge(),
         folder,
         "Tools\\MSINFO32.EXE",
         "<tmp>\\Tools\\MSINFO32.EXE",
         both},
        {"second value ends in a backslash",
         {folderTool},
         absent(),
         text("<tmp>\\Tools\\"),
         "Tools\\MSINFO32.EXE",
         "<tmp>\\Tools\\\\MSINFO32.EXE",
         both},
        {"second value names a folder with blanks",
         {"program:Shared.exe", "program:Shared Tools\\MSINFO32.EXE"},
         absent(),
         text("<tmp>\\Shared Tools"),
         "Shared Tools\\MSINFO32.EXE",
         "<tmp>\\Shared Tools\\MSINFO32.EXE",
         both},
        {"tool is read-only, which counts",
         {"readonly:Tools\\MSINFO32.EXE"},
         absent(),
         folder,
         "Tools\\MSINFO32.EXE",
         "<tmp>\\Tools\\MSINFO32.EXE",
         both},
        {"second value's folder lacks the tool", {"dir:Tools"}, absent(), folder, none, none, both},
        {"tool is a folder", {"dir:Tools\\MSINFO32.EXE"}, absent(), folder, none, none, both},
        {"tool is hidden", {"hidden:Tools\\MSINFO32.EXE"}, absent(), folder, none, none, both},
        {"tool is a system file",
         {"system:Tools\\MSINFO32.EXE"},
         absent(),
         folder,
         none,
         none,
         both},
        {"tool is found but is no program",
         {"junk:Tools\\MSINFO32.EXE"},
         absent(),
         folder,
         none,
         none,
         both},
        // The folder text stays empty: only "\MSINFO32.EXE" is tested, and no such file is there.
        {"second value is expandable text",
         {folderTool},
         absent(),
         text("<tmp>\\Tools", REG_EXPAND_SZ),
         none,
         none,
         both},
        {"second value of 0 bytes", {folderTool}, absent(), zeroBytes(), none, none, both},
        {"neither value", {folderTool}, absent(), absent(), none, none, both},
        {"neither key", {folderTool}, noKey(), noKey(), none, none, {}},
    };
}

class SysInfoRun {
public:
    SysInfoRun(Checks& checks, std::string markerProgram)
        : checks_(checks), markerProgram_(std::move(markerProgram)) {}

    // The launcher as the About window calls it, on the machine's real registry, with the test
    // window as the About window; every message box it shows is read and closed.
    std::vector<SeenBox> startSysInfo(CountingRegistry& registry) {
        RegistryValueReader reader(registry);
        SystemInformationLauncher launcher(reader);
        BoxWatcher watcher;
        launcher.StartSysInfo(window_.handle());
        return watcher.stop();
    }

    void expectOneMessage(const std::string& name, const std::vector<SeenBox>& boxes) {
        if (!checks_.expectEqual(name + ": one message box", long(boxes.size()), 1))
            return;
        const SeenBox& box = boxes.front();
        checks_.expectEqual(name + ": the box's caption", box.caption, "Kelmoran");
        checks_.expectEqual(name + ": the box's text", joined(box.texts), kMessage);
        // The button's caption is the system's, in the system's language ("ОК" on a Russian
        // system); what makes it the one OK button is its number.
        checks_.expect(box.buttons == std::vector<int>{kOkButton}, name + ": one OK button");
        checks_.expect(box.owner == window_.handle() && box.owner != 0,
                       name + ": the box is owned by the form's window");
    }

    void runCase(const Case& c) {
        const std::string name = std::string("StartSysInfo: ") + c.name;
        ToolFolder folder(markerProgram_);
        if (!checks_.expect(folder.isValid() && folder.create(c.entries) &&
                                store(folder, c.first, c.second),
                            name + ": fixture made"))
            return;

        CountingRegistry registry(platform::systemRegistry());
        const std::vector<SeenBox> boxes = startSysInfo(registry);

        if (c.startedProgram.empty()) {
            expectOneMessage(name, boxes);
        } else {
            checks_.expectEqual(name + ": no message box", long(boxes.size()), 0);
            const std::string expected = runAs(folder.expand(c.startedAs));
            waiting::until([&] { return !folder.runsOf(c.startedProgram).empty(); }, kStartTimeout);
            checks_.expectEqual(name + ": started once, as that path, in a normal window",
                                joined(folder.runsOf(c.startedProgram)), expected);
        }
        checks_.expectEqual(name + ": values looked up", joined(registry.queriedValues),
                            joined(c.lookups));
        checks_.expectEqual(name + ": every opened key closed", registry.openKeys, 0);

        waiting::pause(kMistakeGrace);
        for (const std::string& program : folder.programs())
            if (program != c.startedProgram)
                checks_.expectEqual(name + ": " + program + " not started",
                                    joined(folder.runsOf(program)), "");
    }

    // Wine's own machine has the first key without its value and no second key.
    void wineOwnRegistryShowsTheMessage() {
        CountingRegistry registry(platform::systemRegistry());
        expectOneMessage("StartSysInfo: Wine's own registry", startSysInfo(registry));
        checks_.expectEqual("StartSysInfo: Wine's own registry: every opened key closed",
                            registry.openKeys, 0);
    }

    void startsTheToolAnewOnEachCallAndReturnsAtOnce() {
        const std::string name = "StartSysInfo: each call starts anew and returns at once";
        ToolFolder folder(markerProgram_);
        if (!checks_.expect(folder.isValid() && folder.create({"program:Tools\\slow.exe"}) &&
                                store(folder, text("<tmp>\\Tools\\slow.exe"), noKey()),
                            name + ": fixture made"))
            return;
        CountingRegistry registry(platform::systemRegistry());
        const unsigned long start = waiting::now();
        const auto first = startSysInfo(registry);
        const auto second = startSysInfo(registry);
        // The tool goes on running for three seconds; a launcher that waited for it would take
        // at least that long for each call.
        checks_.expect(waiting::now() - start < 2500, name + ": no call waited for the tool",
                       std::to_string(waiting::now() - start) + " ms");
        checks_.expectEqual(name + ": no message box", long(first.size() + second.size()), 0);
        waiting::until([&] { return folder.runsOf("Tools\\slow.exe").size() >= 2; }, kStartTimeout);
        const std::string run = runAs(folder.expand("<tmp>\\Tools\\slow.exe"));
        checks_.expectEqual(name + ": started twice", joined(folder.runsOf("Tools\\slow.exe")),
                            run + " / " + run);
    }

    bool hasWindow() { return checks_.expect(window_.handle() != 0, "StartSysInfo: test window"); }

private:
    Checks& checks_;
    std::string markerProgram_;
    TestWindow window_;
};

} // namespace

// Arguments: the marker program's path.
void runSysInfoSection(Checks& checks, const std::vector<std::string>& arguments) {
    if (!checks.expect(arguments.size() == 1, "StartSysInfo: marker program given"))
        return;
    SysInfoRun run(checks, arguments[0]);
    if (!run.hasWindow())
        return;
    run.wineOwnRegistryShowsTheMessage();
    for (const Case& c : cases())
        run.runCase(c);
    run.startsTheToolAnewOnEachCallAndReturnsAtOnce();
    // Wine's own machine again, for a later run in the same prefix.
    checks.expect(registry_writer::removeKey(HKEY_LOCAL_MACHINE, kSecondKey) &&
                      registry_writer::removeKey(HKEY_LOCAL_MACHINE, kFirstKey) &&
                      registry_writer::createKey(HKEY_LOCAL_MACHINE, kFirstKey),
                  "StartSysInfo: Wine's own registry restored");
}
