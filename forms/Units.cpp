#include "Units.h"

#include <cmath>

namespace forms {

int pixelsFromTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

float twipsFromPixels(double pixels) {
    return static_cast<float>(pixels * TwipsPerPixel);
}

namespace {

// The classic system palette, by index, for the few system colours a form may leave at default.
Rgb systemColor(unsigned index) {
    switch (index) {
    case 0x05:
        return {255, 255, 255}; // window background
    case 0x0F:
        return {240, 240, 240}; // button face
    case 0x10:
        return {160, 160, 160}; // button shadow
    case 0x08:                  // window text
    case 0x12:                  // button text
    default:
        return {0, 0, 0};
    }
}

} // namespace

Rgb rgbFromOle(std::uint32_t value) {
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

int fontPixelSize(const FontDesign& design) {
    return static_cast<int>(std::lround(design.Size * 96.0 / 72.0));
}

} // namespace forms
