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
QString toQString(const char16_t* text);

// Fills the widget's background with a designed colour, and, where given, sets its text colour.
// Widgets of the same colours share one palette, so loading a form again makes none anew.
void setDesignedColours(QWidget* widget, std::uint32_t background);
void setDesignedColours(QWidget* widget, std::uint32_t background, std::uint32_t text);

// The Qt resource path of one of the program's assets, named as the designs name them.
QString assetPath(const char* name);

} // namespace forms::qt
