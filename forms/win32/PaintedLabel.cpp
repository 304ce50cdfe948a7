/*
 * Paints a label in layers, background first and then the caption, and holds the pointer that
 * LabelMouse shows over it.
 */
#include "forms/win32/PaintedLabel.h"

#include "forms/Label.h"
#include "forms/win32/AssetResources.h"
#include "forms/win32/DesignFonts.h"
#include "forms/win32/WideText.h"

namespace forms::win32 {

PaintedLabel::PaintedLabel(Label& label, HWND form)
    : PaintedControl(form,
                     pixelBox(label.design().Left, label.design().Top, label.design().Width,
                              label.design().Height),
                     true),
      label_(label) {
    // Otherwise cursor_ stays null, and LabelMouse::setCursor returns false so that the window's
    // own pointer applies.
    if (label.design().MousePointer == CustomPointer)
        cursor_ = loadCursorAsset(label.design().MouseIcon);
}

void PaintedLabel::paint(HDC dc) const {
    const LabelDesign& design = label_.design();
    RECT text = box();
    fillWithColour(dc, text, design.BackColor);
    const Rgb colour = rgbFromOle(design.ForeColor);
    SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
    SetBkMode(dc, TRANSPARENT);
    // The font is shared through fontFromDesign's cache, so it is only deselected afterwards;
    // deleting it would break other controls of the same design.
    HGDIOBJ const previous = SelectObject(dc, fontFromDesign(design.Font));
    // The caption is plain text: an ampersand shows as itself, as on the other platform.
    DrawTextW(dc, wide(design.Caption), -1, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
}

} // namespace forms::win32
