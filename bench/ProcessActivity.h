#pragma once

#include <sys/types.h>

#include <map>
#include <string>

// What each thread of a process has done so far, read from /proc: how often it went off the
// processor (each voluntary switch is a sleep, so each is followed by a wake-up) and how long
// it ran.
struct ThreadActivity {
    std::string name;
    long long voluntarySwitches = 0;
    long long involuntarySwitches = 0;
    long long runNs = 0;
};

using ProcessActivity = std::map<pid_t, ThreadActivity>; // by thread id

ProcessActivity activityOf(pid_t pid);
