// A small Windows program that leaves a marker each time it runs: a line appended to the file
// beside it named "<its own path>.ran", with its argument count, its command line as the system
// gave it, and the show command that its starter asked for (-1 for none). A copy whose name
// starts with "slow" then goes on running for three seconds, so that a test can tell whether
// its starter waited for it.
#include <windows.h>

#include <cstdlib>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const int showCommand =
        (startup.dwFlags & STARTF_USESHOWWINDOW) ? int(startup.wShowWindow) : -1;
    const std::string line = std::to_string(__argc) + "|" + GetCommandLineA() + "|" +
                             std::to_string(showCommand) + "\r\n";

    HANDLE const log =
        CreateFileA((std::string(path) + ".ran").c_str(), FILE_APPEND_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(log, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(log);

    const std::string name = std::string(path).substr(std::string(path).find_last_of('\\') + 1);
    if (name.size() >= 4 &&
        CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), 4, "slow", 4) == CSTR_EQUAL)
        Sleep(3000);
    return 0;
}
