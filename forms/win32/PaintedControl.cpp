/*
 * Keeps a windowless control's visibility in step with its tooltip and the form's next paint, and
 * supplies the drawing helpers. A change of visibility moves the tooltip's box and invalidates the
 * control's area; the form's paint pass then skips or draws it.
 */
#include "forms/win32/PaintedControl.h"

#include "forms/Units.h"
#include "forms/win32/ToolTips.h"

#include <algorithm>

namespace forms::win32 {

void PaintedControl::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    // An empty rectangle contains no point, so a hidden control's tooltip cannot come up.
    if (tips_)
        tips_->moveBox(tool_, visible ? box_ : RECT{});
    // No UpdateWindow: the next paint pass draws every change made until then together.
    InvalidateRect(form_, &box_, FALSE);
}

void PaintedControl::attachToolTip(ToolTips& tips, UINT tool) {
    tips_ = &tips;
    tool_ = tool;
    // Covers a control hidden before its tooltip was attached, since setVisible had no tooltip to
    // move then.
    if (!visible_)
        tips.moveBox(tool, RECT{});
}

RECT pixelBox(int left, int top, int width, int height) {
    const int x = pixelsFromTwips(left);
    const int y = pixelsFromTwips(top);
    return {x, y, x + pixelsFromTwips(width), y + pixelsFromTwips(height)};
}

void fillWithColour(HDC dc, const RECT& rect, std::uint32_t designedColour) {
    const Rgb rgb = rgbFromOle(designedColour);
    SetDCBrushColor(dc, RGB(rgb.red, rgb.green, rgb.blue));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void drawBitmap(HDC dc, HBITMAP bitmap, POINT origin, SIZE limit) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info))
        return;
    HDC const source = CreateCompatibleDC(dc);
    HGDIOBJ const previous = SelectObject(source, bitmap);
    // The smaller extent wins: a bitmap 40 wide with a limit of 32 copies 32 columns, and one 20
    // wide copies 20, unstretched.
    BitBlt(dc, origin.x, origin.y, std::min<LONG>(info.bmWidth, limit.cx),
           std::min<LONG>(info.bmHeight, limit.cy), source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace forms::win32
