/*
 * Takes a snapshot of a process's threads by walking its task folder in /proc once and turning the
 * text files of each thread into counters keyed by thread id. The counters are running totals, so
 * what happened in a span of time is the difference of two snapshots. A task folder that cannot be
 * opened gives an empty map.
 */
#include "ProcessActivity.h"

#include <dirent.h>

#include <fstream>
#include <sstream>

namespace {

std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace

ProcessActivity activityOf(pid_t pid) {
    ProcessActivity threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory)
        return threads;
    while (const dirent* entry = readdir(directory)) {
        // Skips "." and "..", on which std::stol below would throw.
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        ThreadActivity activity;
        activity.name = firstLine(task + "/comm");
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            // The label must stand at position 0, so the nonvoluntary line cannot pass for this
            // one; 24 and 27 are the label lengths, colon included.
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                activity.voluntarySwitches = std::stoll(line.substr(24));
            else if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                activity.involuntarySwitches = std::stoll(line.substr(27));
        }
        // The first field of schedstat: the time spent on the processor, in nanoseconds.
        std::istringstream(firstLine(task + "/schedstat")) >> activity.runNs;
        threads[static_cast<pid_t>(std::stol(entry->d_name))] = activity;
    }
    closedir(directory);
    return threads;
}
