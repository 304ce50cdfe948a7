#pragma once

#include "Control.h"
#include "Geometry.h"
#include "Units.h"

#include <cstdint>

namespace forms {

struct LineDesign {
    const char* Name;
    int Index = 0; // the member's index within its control array
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::uint32_t BorderColor = SystemWindowText;
    int BorderStyle = 1; // 1 solid, 6 inside solid: the same for the lines the forms draw
    int BorderWidth = 1; // in pixels
};

// A straight line across the form, horizontal or vertical, BorderWidth pixels thick, in its
// colour. It never takes the focus and handles no event. The end point X2 (or Y2) is not drawn,
// as a pen stops before its end.
class Line final : public Control {
public:
    Line(Form& form, const LineDesign& design);

    const LineDesign& design() const { return design_; }
    // The pixels the line covers in its form's client area: a thick pen is centred on the line,
    // a one-pixel pen lies on it.
    Rect pixelRect() const;

private:
    NativeControl* createNative(NativeForm& form) override;

    LineDesign design_;
};

} // namespace forms
