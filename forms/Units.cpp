#include "Units.h"

#include <cmath>

namespace forms {

int pixelsFromTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

namespace {

// The classic system palette, by index, for the few system colours a form may leave at default.
QColor systemColor(unsigned index) {
    switch (index) {
    case 0x05:
        return QColor(255, 255, 255); // window background
    case 0x08:
        return QColor(0, 0, 0); // window text
    case 0x0F:
        return QColor(240, 240, 240); // button face
    case 0x10:
        return QColor(160, 160, 160); // button shadow
    case 0x12:
        return QColor(0, 0, 0); // button text
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace

QColor colorFromOle(std::uint32_t value) {
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QFont fontFromDesign(const FontDesign& design) {
    QFont font(QString::fromUtf16(design.Name));
    font.setPixelSize(static_cast<int>(std::lround(design.Size * 96.0 / 72.0)));
    font.setWeight(design.Weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(design.Italic);
    font.setUnderline(design.Underline);
    font.setStrikeOut(design.Strikethrough);
    return font;
}

} // namespace forms
