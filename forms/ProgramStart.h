#pragma once

#include <QString>

namespace forms {

// The runtime's "start a program". The command line is taken as the exact path of one program:
// no shell reads it, it is not split at blanks and it carries no arguments, so whatever it holds
// (blanks, quotes, ';', '$(...)') is part of a file name and never a second command. A relative
// path is taken from the current folder, never looked up on the search path.
//
// On this platform a Windows path separator '\' in the text is read as '/', so "dir\MSINFO32.EXE"
// and "dir\\MSINFO32.EXE" both name dir/MSINFO32.EXE.
//
// The program is started detached and runs on its own; the call returns at once and keeps no hold
// on it (nothing to wait for, and no finished child is left behind). windowStyle (1: a normal
// window with the focus) tells Windows how to show the program's first window; a process here
// has no such setting, so it is accepted and has no effect.
//
// Throws RuntimeError(FileNotFound) when the program cannot be started: an empty text, a text
// holding a NUL, no such file, a directory, a file without the right to run it, or a file that is
// no program.
void startProgram(const QString& commandLine, int windowStyle);

} // namespace forms
