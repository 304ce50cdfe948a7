#pragma once

#include "String.h"

#include <cstdint>

namespace forms {

// Forms are designed in twips (1/1440 inch) and in colours written 0x00BBGGRR. The windows are
// laid out at a fixed 96 dots per inch, 15 twips a pixel, whatever the screen reports, so that
// pictures measured in pixels and controls measured in twips stay in step.
constexpr int TwipsPerPixel = 15;

// The one conversion from twips to pixels: to the nearest pixel, halves away from zero.
int pixelsFromTwips(int twips);
// And back, for the places that mouse events carry.
float twipsFromPixels(double pixels);

// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The one conversion from a designed colour. 0x00BBGGRR holds red in the lowest byte; a value
// with the top bit set names a system colour by its index in the low byte.
Rgb rgbFromOle(std::uint32_t value);

// System colours the forms use as their defaults.
constexpr std::uint32_t SystemButtonFace = 0x8000000F;
constexpr std::uint32_t SystemButtonText = 0x80000012;
constexpr std::uint32_t SystemWindowText = 0x80000008;

// A font as designed, in points. Bold is weight 700 and up.
struct FontDesign {
    const char16_t* Name = u"MS Sans Serif";
    double Size = 8.25;
    int Weight = 400;
    int Charset = 0;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

// The pixel height of a designed font at 96 dots per inch: 8.25 points are 11 pixels.
int fontPixelSize(const FontDesign& design);
inline bool isBold(const FontDesign& design) {
    return design.Weight >= 700;
}

} // namespace forms
