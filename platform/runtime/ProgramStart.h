#pragma once

#include <string>

namespace platform {

// The runtime's "start a program", for a path in the ANSI code page. The text is the exact path
// of one program: no shell reads it, it is not split at blanks and it carries no arguments, and
// a relative path is taken from the current folder, never looked up on the search path.
// windowStyle is the show command of the program's first window (1: normal, with the focus).
// The program runs on its own: the call returns at once and keeps no hold on it.
//
// Throws platform::RuntimeError(53) when the program cannot be started.
void startProgram(const std::string& path, int windowStyle);

} // namespace platform
