#pragma once

#include <string>

namespace platform {

// A Windows path in the ANSI code page as this platform's file system names it: in UTF-8, and
// with each separator '\' read as '/', so that "dir\MSINFO32.EXE" and "dir\\MSINFO32.EXE" both
// name dir/MSINFO32.EXE.
std::string localPath(const std::string& ansiPath);

// A name of this platform's file system, given back in the ANSI code page.
std::string ansiName(const std::string& localName);

} // namespace platform
