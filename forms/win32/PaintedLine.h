#pragma once

#include "forms/win32/PaintedControl.h"

#include <cstdint>

namespace forms {
class Line;
}

namespace forms::win32 {

// A line: the pixels that the core says it covers, in its colour.
class PaintedLine final : public PaintedControl {
public:
    PaintedLine(const Line& line, HWND form);

    void paint(HDC dc) const override;

private:
    std::uint32_t colour_;
};

} // namespace forms::win32
