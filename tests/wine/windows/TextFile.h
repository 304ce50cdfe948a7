#pragma once

#include <string>
#include <vector>

// Reading a file that another process writes, line by line, through the Windows API; lines end
// in "\r\n" or "\n". A file that cannot be opened reads as empty.
namespace text_file {

std::string contents(const std::string& path);
std::vector<std::string> lines(const std::string& path);

} // namespace text_file
