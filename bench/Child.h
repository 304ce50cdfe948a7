#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A probe started by the orchestrator: its standard input and output are pipes to us, its
// standard error is ours. The spawn time goes to it in KELMORAN_BENCH_T0_NS, taken on the
// steady clock the moment before the process is created.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& arguments);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child(); // kills a child still running, and reaps it

    pid_t pid() const { return pid_; }

    // The next "key=value" line, or nothing when the child closes its output or `timeout`
    // passes first.
    std::optional<std::pair<std::string, std::string>> nextValue(std::chrono::milliseconds timeout);
    // Reads values until the child closes its output (or `timeout` passes); the last of each key.
    std::map<std::string, std::string> valuesUntilEnd(std::chrono::milliseconds timeout);
    void writeLine(const std::string& line);
    // The exit status once it has ended (waits up to `timeout`), -1 when killed or still running.
    int wait(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
    bool reaped_ = false;
    int exitStatus_ = -1;
};
