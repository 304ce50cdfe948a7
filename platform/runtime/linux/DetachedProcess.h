#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program with these arguments, directly (no shell reads anything), detached: it runs
// on its own, the caller keeps no hold on it and no finished child is left behind. Its standard
// input reads from /dev/null. The program is the file at that path, or, with searchPath, the
// first of that name on the search path. Returns whether the program really began to run: false
// when there is no such file, it is a directory, it may not be run, or it is no program.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   bool searchPath);

} // namespace platform
