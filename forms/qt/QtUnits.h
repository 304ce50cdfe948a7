#pragma once

#include "forms/Units.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace forms::qt {

// The designed units as Qt takes them.
QColor colorFromOle(std::uint32_t value);
// A font designed in points becomes a font of the pixel size those points have at 96 dots per
// inch.
QFont fontFromDesign(const FontDesign& design);
// The designed font as this system has it, for the widgets: a family that is not installed is
// named by the installed family that Qt's substitution table gives for it, the one Qt would fall
// back to. Named so from the start, Qt's matching skips its search for the missing family, which
// asks fontconfig for a sorted list of fallbacks at each new size and weight (a millisecond
// each, at the first paint of every text).
QFont installedFont(const FontDesign& design);
QString toQString(const char16_t* text);

// Fills the widget's background with a designed colour, and, where given, sets its text colour.
// Widgets of the same colours share one palette, so loading a form again makes none anew.
void setDesignedColours(QWidget* widget, std::uint32_t background);
void setDesignedColours(QWidget* widget, std::uint32_t background, std::uint32_t text);

// The Qt resource path of one of the program's assets, named as the designs name them.
QString assetPath(const char* name);

} // namespace forms::qt
