#pragma once

#include "forms/win32/PaintedControl.h"

namespace forms {
class Image;
}

namespace forms::win32 {

// An image: its bitmap at the bitmap's own size from the box's top-left corner, cut off at the
// box. The bitmap is loaded from the program file's resources when the form loads.
class PaintedImage final : public PaintedControl {
public:
    PaintedImage(const Image& image, HWND form);
    ~PaintedImage() override;

    void paint(HDC dc) const override;

private:
    HBITMAP bitmap_ = nullptr;
};

} // namespace forms::win32
