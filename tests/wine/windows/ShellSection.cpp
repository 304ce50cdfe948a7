// The program's binding of ShellExecuteA in shell32.dll, on the real library: it loads the
// library and looks the routine up at its first call and reuses what it found after, and an
// "Open" of the web site address goes through Wine's shell to the host's xdg-open, once for
// each request.
#include "Sections.h"
#include "SystemState.h"
#include "TestWindow.h"
#include "TextFile.h"
#include "Waiting.h"

#include "common/Module1.h"
#include "platform/shell/Shell.h"

namespace {

// The makers' web site address, as both web-link labels open it.
constexpr char kAddress[] = "https://vorduna.example/";
// The xdg-open that the test puts on the host's search path writes one line for each start:
// its argument count and its first argument.
const std::string kOneStart = std::string("1|") + kAddress;
// Wine's shell starts its browser launcher as a program of its own, which starts xdg-open.
constexpr int kLaunchTimeout = 30000;
constexpr int kMistakeGrace = 1500;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line;
    return text;
}

} // namespace

// Arguments: the file that the xdg-open stand-in writes, as a Windows path.
void runShellSection(Checks& checks, const std::vector<std::string>& arguments) {
    if (!checks.expect(arguments.size() == 1, "shell: xdg-open's record given"))
        return;
    const std::string record = arguments[0];
    const auto starts = [&] { return text_file::lines(record); };
    TestWindow parent;
    checks.expect(parent.handle() != 0, "shell: test window");

    checks.expect(!system_state::isLibraryLoaded("shell32.dll"),
                  "shell: shell32.dll not loaded before the first "
                  "request");
    checks.expectEqual("shell: no look-up before the first request",
                       platform::shellRoutineLookups(), 0);

    const std::int32_t first =
        Module1::ShellExecute(parent.handle(), "Open", kAddress, nullptr, nullptr, 1);
    checks.expect(first > 32, "shell: the first request is carried out",
                  "ShellExecuteA answered " + std::to_string(first));
    checks.expect(system_state::isLibraryLoaded("shell32.dll"),
                  "shell: the first request loads shell32.dll");
    checks.expectEqual("shell: the first request looks the routine up once",
                       platform::shellRoutineLookups(), 1);
    waiting::until([&] { return !starts().empty(); }, kLaunchTimeout);
    checks.expectEqual("shell: the first request reaches xdg-open once, with the address",
                       joined(starts()), kOneStart);

    const std::int32_t second =
        Module1::ShellExecute(parent.handle(), "Open", kAddress, nullptr, nullptr, 1);
    checks.expect(second > 32, "shell: the second request is carried out",
                  "ShellExecuteA answered " + std::to_string(second));
    checks.expectEqual("shell: the second request reuses the routine found",
                       platform::shellRoutineLookups(), 1);
    waiting::until([&] { return starts().size() >= 2; }, kLaunchTimeout);
    waiting::pause(kMistakeGrace);
    checks.expectEqual("shell: each request reaches xdg-open once", joined(starts()),
                       kOneStart + " / " + kOneStart);
}
