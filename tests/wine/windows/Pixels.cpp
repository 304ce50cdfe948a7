/*
 * Brings a 24-bit bitmap file and a live window's client area into one form, so that a drawn
 * window can be compared with a picture pixel by pixel. The file reader turns the stored bottom-up
 * rows over; the capture has GDI copy the window into a top-down 32-bit bitmap and keeps the low
 * three bytes of each pixel. The comparison stops at the first pixel that differs and names its
 * place within the compared part.
 */
#include "Pixels.h"

#include "TextFile.h"

#include <cstdio>

namespace {

// Takes the lowest byte first in memory, so bytes 36 00 00 00 give 0x36; the callers check that
// the bytes exist.
std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

bool Pixels::holds(const Pixels& other, POINT origin, SIZE size, std::string& difference) const {
    // at() checks nothing itself: an x beyond the width would read from the next row.
    if (origin.x + size.cx > width || origin.y + size.cy > height || size.cx > other.width ||
        size.cy > other.height) {
        difference = "the part lies outside a picture";
        return false;
    }
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (at(origin.x + x, origin.y + y) != other.at(x, y)) {
                char text[96];
                std::snprintf(text, sizeof text, "at %d,%d: %06X, expected %06X", int(x), int(y),
                              unsigned(at(origin.x + x, origin.y + y)), unsigned(other.at(x, y)));
                difference = text;
                return false;
            }
    return true;
}

Pixels readBitmapFile(const std::string& path) {
    const std::string bytes = text_file::contents(path);
    Pixels pixels;
    // The two headers take 14 + 40 = 54 bytes; depth stands at 28 and compression at 30.
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || little(bytes, 28, 2) != 24 ||
        little(bytes, 30, 4) != 0)
        return pixels;
    const std::uint32_t offset = little(bytes, 10, 4);
    const int width = int(little(bytes, 18, 4));
    const int height = int(little(bytes, 22, 4));
    // Rows are padded to four bytes: 170 pixels take 510 bytes, stored as 512.
    const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    if (bytes.size() < offset + stride * height)
        return pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.resize(std::size_t(width) * height);
    // Rows are stored bottom up, each pixel as blue, green, red.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.rgb[std::size_t(y) * width + x] =
                little(bytes, offset + stride * (height - 1 - y) + 3 * std::size_t(x), 3);
    return pixels;
}

Pixels capturedClientArea(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    Pixels pixels;
    pixels.width = client.right;
    pixels.height = client.bottom;
    pixels.rgb.resize(std::size_t(pixels.width) * pixels.height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC const windowDc = GetDC(window);
    HBITMAP const copy = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC const copyDc = CreateCompatibleDC(windowDc);
    HGDIOBJ const previous = SelectObject(copyDc, copy);
    BitBlt(copyDc, 0, 0, pixels.width, pixels.height, windowDc, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch, and the bits are read directly from memory next.
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.rgb.size(); ++i)
        pixels.rgb[i] = source[i] & 0xFFFFFF;
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(copyDc, previous);
    DeleteDC(copyDc);
    DeleteObject(copy);
    ReleaseDC(window, windowDc);
    return pixels;
}
