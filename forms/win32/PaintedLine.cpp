/*
 * Turns the core's corner and size into a RECT's edges, so x 10 and width 5 give right 15, and
 * fills that box with the line's border colour.
 */
#include "forms/win32/PaintedLine.h"

#include "forms/Line.h"

namespace forms::win32 {
namespace {

RECT lineBox(const Line& line) {
    const Rect place = line.pixelRect();
    return {place.x, place.y, place.x + place.width, place.y + place.height};
}

} // namespace

PaintedLine::PaintedLine(const Line& line, HWND form)
    : PaintedControl(form, lineBox(line), true), colour_(line.design().BorderColor) {}

void PaintedLine::paint(HDC dc) const {
    fillWithColour(dc, box(), colour_);
}

} // namespace forms::win32
