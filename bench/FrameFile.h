#pragma once

#include <optional>
#include <string>
#include <vector>

// A frame a probe kept as a binary PPM file (P6, 8 bits a channel): its size and its pixels,
// three bytes each.
struct FrameFile {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Nothing when the file is missing or not a P6 file of 8-bit channels.
    static std::optional<FrameFile> read(const std::string& path);
};

// How many pixels differ in colour between two frames of the same size; nothing when their
// sizes differ.
std::optional<long> differingPixels(const FrameFile& a, const FrameFile& b);
