#pragma once

#include "forms/win32/PaintedControl.h"

namespace forms {
class Label;
}

namespace forms::win32 {

// A label: its caption left-aligned and wrapped at word boundaries within its box, in its font
// and text colour on its opaque background. The form hit-tests it for the mouse.
class PaintedLabel final : public PaintedControl {
public:
    PaintedLabel(Label& label, HWND form);

    void paint(HDC dc) const override;
    Label& label() const { return label_; }
    // The label's own mouse pointer, or null for the window's.
    HCURSOR cursor() const { return cursor_; }

private:
    Label& label_;
    HCURSOR cursor_ = nullptr;
};

} // namespace forms::win32
