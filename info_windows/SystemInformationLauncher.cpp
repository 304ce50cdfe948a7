#include "info_windows/SystemInformationLauncher.h"

#include "forms/MessageBox.h"
#include "info_windows/RegistryValueReader.h"
#include "platform/registry/RegistryStore.h"
#include "platform/runtime/FileTest.h"
#include "platform/runtime/ProgramStart.h"

#include <string>

namespace {

// Window style 1: a normal window with the focus.
constexpr int kNormalFocus = 1;
// Attribute code 0: the file test finds plain files only.
constexpr int kPlainFile = 0;

} // namespace

SystemInformationLauncher::SystemInformationLauncher(RegistryValueReader& reader)
    : reader_(reader) {}

void SystemInformationLauncher::StartSysInfo(std::uintptr_t ownerWindow) {
    // The path text: each lookup delivers into it, and it is what is started. It starts empty on
    // every call; nothing is kept between calls.
    std::string pathText;

    // The one error trap: an error from any step, a lookup included, skips what remains and ends
    // in the message below; it is cleared there and never reaches the caller.
    try {
        std::int32_t root = platform::winreg::HKEY_LOCAL_MACHINE;
        std::string keyName = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
        std::string valueName = "PATH";
        // The first value is the tool's full path, started as it stands, with no file test.
        // The registry text is started as the one exact path of a program: no shell reads it and
        // it is not split at blanks, so a path under a folder whose name holds spaces starts that
        // program and no other, and nothing in the text can run a second command.
        if (reader_.GetKeyValue(root, keyName, valueName, pathText)) {
            platform::startProgram(pathText, kNormalFocus);
            return;
        }

        // The second value is the folder that holds the tool. The file name is appended exactly
        // as it is, with no separator added or removed, both for the test and for the start.
        root = platform::winreg::HKEY_LOCAL_MACHINE;
        keyName = "SOFTWARE\\Microsoft\\Shared Tools Location";
        valueName = "MSINFO";
        if (reader_.GetKeyValue(root, keyName, valueName, pathText)) {
            const std::string toolFile = "\\MSINFO32.EXE";
            if (!platform::fileTest(pathText + toolFile, kPlainFile).empty()) {
                pathText += toolFile;
                platform::startProgram(pathText, kNormalFocus);
                return;
            }
        }
    } catch (...) {
        // Any failure, of whatever kind, is reported by the one message below; nothing is
        // retried.
    }

    forms::MsgBox(u"System Information Is Unavailable At This Time", 0, forms::String(),
                  ownerWindow);
}
