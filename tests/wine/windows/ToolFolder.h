#pragma once

#include <string>
#include <vector>

// A fresh folder below the temporary folder, holding what a case needs, each entry given as
// "kind:relative path" with Windows separators:
// program   a copy of the marker program, which appends a line to "<its path>.ran" each time it
//           runs: its argument count, its command line and its show command;
// hidden, system, readonly
//           the same copy, with that file attribute;
// junk      a file named like a program that is no program;
// dir       a folder.
class ToolFolder {
public:
    explicit ToolFolder(const std::string& markerProgram);

    bool isValid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // "<tmp>" stands for the folder's path.
    std::string expand(const std::string& text) const;

    bool create(const std::vector<std::string>& entries);

    // The programs among the entries, by their relative paths.
    const std::vector<std::string>& programs() const { return programs_; }
    // One line for each run of that program, in the order they ran.
    std::vector<std::string> runsOf(const std::string& program) const;

private:
    std::string markerProgram_;
    std::string path_;
    std::vector<std::string> programs_;
};
