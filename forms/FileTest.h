#pragma once

#include <QString>

namespace forms {

// The runtime's file test. With attribute code 0 it gives the file's name (the last part of the
// path) when a plain file exists at that path, and the empty text otherwise. A hidden file, a
// system file or a directory does not count. On this platform a file is hidden when its name
// starts with '.', and anything that is neither a plain file nor a directory (a device, a pipe,
// a socket) stands where Windows has a system file. A symbolic link counts as what it leads to.
//
// As for starting a program, a Windows path separator '\' in the path is read as '/'.
//
// The program asks only for code 0; any other code throws RuntimeError(InvalidProcedureCall)
// rather than being answered as if it were 0.
QString fileTest(const QString& path, int attributes);

} // namespace forms
