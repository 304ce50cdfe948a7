#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

namespace forms {

// Forms are designed in twips (1/1440 inch) and in colours written 0x00BBGGRR. The windows are
// laid out at a fixed 96 dots per inch, 15 twips a pixel, whatever the screen reports, so that
// pictures measured in pixels and controls measured in twips stay in step.
constexpr int TwipsPerPixel = 15;

// The one conversion from twips to pixels: to the nearest pixel, halves away from zero.
int pixelsFromTwips(int twips);

// The one conversion from a designed colour to a Qt colour. 0x00BBGGRR holds red in the lowest
// byte; a value with the top bit set names a system colour by its index in the low byte.
QColor colorFromOle(std::uint32_t value);

// System colours the forms use as their defaults.
constexpr std::uint32_t SystemButtonFace = 0x8000000F;
constexpr std::uint32_t SystemButtonText = 0x80000012;
constexpr std::uint32_t SystemWindowText = 0x80000008;

// A font designed in points becomes a font of the pixel size those points have at 96 dots per
// inch. Bold is weight 700 and up.
struct FontDesign {
    const char16_t* Name = u"MS Sans Serif";
    double Size = 8.25;
    int Weight = 400;
    int Charset = 0;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};
QFont fontFromDesign(const FontDesign& design);

} // namespace forms
