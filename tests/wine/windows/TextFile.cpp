/*
 * Reads a whole file and splits it into finished lines; a file that cannot be opened gives none,
 * like an empty one.
 */
#include "TextFile.h"

#include <windows.h>

namespace text_file {

std::string contents(const std::string& path) {
    // Sharing write access lets this open succeed while another program still has the file open
    // for writing.
    HANDLE const file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string content;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        content.append(chunk, read);
    CloseHandle(file);
    return content;
}

std::vector<std::string> lines(const std::string& path) {
    const std::string content = contents(path);
    std::vector<std::string> found;
    // Only text ended by a newline counts: "a\r\nb" gives just "a", so a half-written last line
    // stays out.
    for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        found.push_back(line);
    }
    return found;
}

} // namespace text_file
