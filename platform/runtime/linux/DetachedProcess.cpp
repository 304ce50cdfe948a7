#include "platform/runtime/linux/DetachedProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// Reads exactly one int, or nothing when the other end was closed first.
bool readStartError(int fd, int& error) {
    char* into = reinterpret_cast<char*>(&error);
    std::size_t got = 0;
    while (got < sizeof error) {
        const ssize_t n = read(fd, into + got, sizeof error - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return got == sizeof error;
}

} // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   bool searchPath) {
    // Everything the children need is made before forking: after fork only calls that are safe
    // in a copy of a process with other threads are made.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The program's start reports a failing exec through this pipe; a successful exec closes it.
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0)
        return false;

    const pid_t intermediate = fork();
    if (intermediate < 0) {
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (intermediate == 0) {
        // The intermediate child starts the program and leaves at once, so that the program is
        // adopted by init and no zombie of it waits on this process.
        close(status[0]);
        setsid();
        const pid_t started = fork();
        if (started == 0) {
            const int nullInput = open("/dev/null", O_RDONLY);
            if (nullInput >= 0) {
                dup2(nullInput, STDIN_FILENO);
                if (nullInput != STDIN_FILENO)
                    close(nullInput);
            }
            if (searchPath)
                execvp(argv[0], argv.data());
            else
                execv(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(status[1], &error, sizeof error);
            _exit(127);
        }
        if (started < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(status[1], &error, sizeof error);
        }
        _exit(0);
    }

    close(status[1]);
    int intermediateStatus = 0;
    while (waitpid(intermediate, &intermediateStatus, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    const bool failed = readStartError(status[0], error);
    close(status[0]);
    return !failed;
}

} // namespace platform
