#pragma once

#include "forms/Backend.h"

#include <windows.h>

#include <cstdint>

namespace forms::win32 {

class ToolTips;

// A windowless control: its form paints it, in the form's one paint pass, into the picture of
// the whole client area that then goes to the screen at once. Showing or hiding it only marks
// its box for that pass, so every change that one handler makes shows in the same frame.
class PaintedControl : public NativeControl {
public:
    PaintedControl(HWND form, RECT box, bool visible) : form_(form), box_(box), visible_(visible) {}

    void setVisible(bool visible) override;
    void setFocus() override {}
    void animateClick() override {}

    // The control's tooltip, whose box follows the control's visibility.
    void attachToolTip(ToolTips& tips, UINT tool);

    bool visible() const { return visible_; }
    const RECT& box() const { return box_; }
    bool contains(POINT point) const { return visible_ && PtInRect(&box_, point); }

    // Draws the control into `dc`, which holds the client area's picture.
    virtual void paint(HDC dc) const = 0;

private:
    HWND form_;
    RECT box_;
    bool visible_;
    ToolTips* tips_ = nullptr;
    UINT tool_ = 0;
};

// A designed box in twips as the pixels it covers.
RECT pixelBox(int left, int top, int width, int height);

// Fills a rectangle with a designed colour.
void fillWithColour(HDC dc, const RECT& rect, std::uint32_t designedColour);

// Draws the bitmap at its own size from `origin`, no further right or down than `limit`.
void drawBitmap(HDC dc, HBITMAP bitmap, POINT origin, SIZE limit);

} // namespace forms::win32
