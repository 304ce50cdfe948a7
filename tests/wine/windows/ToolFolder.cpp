#include "ToolFolder.h"

#include "TextFile.h"

#include <windows.h>

namespace {

bool makeFolders(const std::string& path) {
    for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::string parentOf(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

bool writeFile(const std::string& path, const std::string& content) {
    HANDLE const file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, content.data(), DWORD(content.size()), &written, nullptr) &&
                    written == content.size();
    CloseHandle(file);
    return ok;
}

} // namespace

ToolFolder::ToolFolder(const std::string& markerProgram) : markerProgram_(markerProgram) {
    char temporary[MAX_PATH] = {};
    if (!GetTempPathA(sizeof temporary, temporary))
        return;
    // The first name that no earlier folder has taken, in this run or an earlier one.
    for (int number = 1; number < 10000; ++number) {
        const std::string path =
            std::string(temporary) + "kelmoran-sysinfo-" + std::to_string(number);
        if (CreateDirectoryA(path.c_str(), nullptr)) {
            path_ = path;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return;
    }
}

std::string ToolFolder::expand(const std::string& text) const {
    std::string expanded = text;
    const std::string placeholder = "<tmp>";
    for (std::size_t at = expanded.find(placeholder); at != std::string::npos;
         at = expanded.find(placeholder, at + path_.size()))
        expanded.replace(at, placeholder.size(), path_);
    return expanded;
}

bool ToolFolder::create(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const std::string kind = entry.substr(0, entry.find(':'));
        const std::string relative = entry.substr(entry.find(':') + 1);
        const std::string path = path_ + '\\' + relative;
        if (kind == "dir") {
            if (!makeFolders(path))
                return false;
            continue;
        }
        if (!makeFolders(parentOf(path)))
            return false;
        if (kind == "junk") {
            if (!writeFile(path, "no program\r\n"))
                return false;
            continue;
        }
        DWORD attribute = 0;
        if (kind == "hidden")
            attribute = FILE_ATTRIBUTE_HIDDEN;
        else if (kind == "system")
            attribute = FILE_ATTRIBUTE_SYSTEM;
        else if (kind == "readonly")
            attribute = FILE_ATTRIBUTE_READONLY;
        else if (kind != "program")
            return false;
        if (!CopyFileA(markerProgram_.c_str(), path.c_str(), TRUE))
            return false;
        if (attribute && !SetFileAttributesA(path.c_str(), attribute))
            return false;
        programs_.push_back(relative);
    }
    return true;
}

std::vector<std::string> ToolFolder::runsOf(const std::string& program) const {
    return text_file::lines(path_ + '\\' + program + ".ran");
}
