/*
 * Checks at load that the line is straight along one axis, and works out the pixels it covers.
 */
#include "Line.h"

#include "Backend.h"
#include "RuntimeError.h"

#include <algorithm>
#include <string>

namespace forms {

Line::Line(Form& form, const LineDesign& design) : Control(form, design.Name), design_(design) {}

NativeControl* Line::createNative(NativeForm& form) {
    if (design_.X1 != design_.X2 && design_.Y1 != design_.Y2)
        throw RuntimeError(RuntimeError::InvalidProcedureCall,
                           std::string("Line ") + Name() + " is neither horizontal nor vertical");
    return form.addLine(*this);
}

// The extra pixel of an even width falls below or to the right: width 4 gives before = 1, so a
// line at y = 10 covers rows 9 to 12. A line whose ends meet still gets length 1.
Rect Line::pixelRect() const {
    const int width = std::max(1, design_.BorderWidth);
    const int before = (width - 1) / 2;
    const int x1 = pixelsFromTwips(std::min(design_.X1, design_.X2));
    const int x2 = pixelsFromTwips(std::max(design_.X1, design_.X2));
    const int y1 = pixelsFromTwips(std::min(design_.Y1, design_.Y2));
    const int y2 = pixelsFromTwips(std::max(design_.Y1, design_.Y2));
    if (y1 == y2)
        return {x1, y1 - before, std::max(1, x2 - x1), width};
    return {x1 - before, y1, width, std::max(1, y2 - y1)};
}

} // namespace forms
