#include "FrameFile.h"

#include <cstring>
#include <fstream>

std::optional<FrameFile> FrameFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    FrameFile frame;
    if (!(in >> magic >> frame.width >> frame.height >> maximum) || magic != "P6" ||
        maximum != 255 || frame.width <= 0 || frame.height <= 0)
        return std::nullopt;
    in.get(); // the one whitespace character before the pixels
    const std::size_t size = std::size_t(frame.width) * std::size_t(frame.height) * 3;
    frame.rgb.resize(size);
    if (!in.read(reinterpret_cast<char*>(frame.rgb.data()), std::streamsize(size)))
        return std::nullopt;
    return frame;
}

std::optional<long> differingPixels(const FrameFile& a, const FrameFile& b) {
    if (a.width != b.width || a.height != b.height)
        return std::nullopt;
    long differing = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        differing += std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
    return differing;
}
