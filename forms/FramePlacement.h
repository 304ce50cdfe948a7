#pragma once

#include "FormDesign.h"
#include "Geometry.h"

#include <optional>

namespace forms {

// The screen a window opens on: all of it, and the part that panels and docks leave to windows.
struct ScreenArea {
    Rect whole;
    Rect available;
};

// Where a form's frame goes when it is first shown, as its top left corner: centred on the
// screen, or with the client area at its designed place (clientInFrame is where the client
// area lies inside the frame). Either way a frame that would reach past the available area is
// moved inside it, and one larger than that area keeps its top left corner inside it, so that
// the title bar and the menu are always within reach. A form that the window system places
// gets no place: std::nullopt.
std::optional<Point> framePlacement(const FormDesign& design, const ScreenArea& screen, Size frame,
                                    Point clientInFrame);

// The frame's top left corner moved so that the frame lies inside the area, or, where it is
// larger than the area, so that its top left corner lies at the area's top left.
Point keptInside(const Rect& area, Point frameOrigin, Size frame);

} // namespace forms
