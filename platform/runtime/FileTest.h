#pragma once

#include <string>

namespace platform {

// The runtime's file test, for a path in the ANSI code page. With attribute code 0 it gives the
// file's name (the last part of the path) when a file exists at that path and is neither hidden,
// nor a system file, nor a directory; otherwise the empty text.
//
// The program asks only for code 0; any other code throws platform::RuntimeError(5) rather than
// being answered as if it were 0.
std::string fileTest(const std::string& path, int attributes);

} // namespace platform
