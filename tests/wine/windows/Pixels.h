#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Pictures as rows of 0xRRGGBB pixels, top row first: a bitmap file as its bytes say, and a
// window's client area as the window's device context holds it.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
    // Whether the part of `other` from its top-left corner, `size` wide and high, equals this
    // picture's part at `origin`; a differing pixel is described in `difference`.
    bool holds(const Pixels& other, POINT origin, SIZE size, std::string& difference) const;
};

// A 24-bit uncompressed bitmap file; empty when it is no such file.
Pixels readBitmapFile(const std::string& path);
// What the window's client area shows now.
Pixels capturedClientArea(HWND window);
