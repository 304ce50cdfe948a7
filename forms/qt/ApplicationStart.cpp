#include "forms/qt/ApplicationStart.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace forms::qt {
namespace {

// While the application starts: the real standard error, and the platform being started.
int realStandardError = -1;
std::string startingPlatform;

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

QtMessageHandler qtHandler = nullptr;

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (qtHandler)
            qtHandler(type, context, message);
        return;
    }
    writeAll(realStandardError,
             "kelmoran: не удалось запустить графическую платформу \"" + startingPlatform +
                 "\" (cannot start the graphical platform \"" + startingPlatform + "\")\n");
    _exit(1);
}

std::string platformBeingStarted(const std::string& platform) {
    if (!platform.empty())
        return platform;
    const char* named = std::getenv("QT_QPA_PLATFORM");
    return named && *named ? named : "xcb";
}

} // namespace

std::unique_ptr<QApplication> startApplication(char* programName, const std::string& platform) {
    // Kelmoran takes no command-line arguments, so Qt is given the program's name alone, and the
    // platform where the program chose it: none of Qt's own options (-style, -reverse,
    // -qwindowgeometry...) can come from the user's command line. Qt's environment still applies.
    static char platformOption[] = "-platform";
    static std::string platformName;
    platformName = platform;
    static char* arguments[4] = {};
    static int argumentCount = 0;
    arguments[0] = programName;
    argumentCount = 1;
    if (!platform.empty()) {
        arguments[argumentCount++] = platformOption;
        arguments[argumentCount++] = platformName.data();
    }
    arguments[argumentCount] = nullptr;

    // Standard error goes to a scratch file while Qt and the platform's libraries start, so that
    // a failed start says one thing only.
    std::fflush(stderr);
    startingPlatform = platformBeingStarted(platform);
    realStandardError = dup(STDERR_FILENO);
    std::FILE* scratch = std::tmpfile();
    if (scratch)
        dup2(fileno(scratch), STDERR_FILENO);
    qtHandler = qInstallMessageHandler(onStartMessage);

    auto application = std::make_unique<QApplication>(argumentCount, arguments);

    qInstallMessageHandler(qtHandler);
    std::fflush(stderr);
    dup2(realStandardError, STDERR_FILENO);
    close(realStandardError);
    realStandardError = -1;
    if (scratch) {
        std::rewind(scratch);
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, scratch)) > 0)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(scratch);
    }
    return application;
}

} // namespace forms::qt
