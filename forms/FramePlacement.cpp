#include "FramePlacement.h"

#include "Units.h"

#include <algorithm>

namespace forms {
namespace {

int keptInside(int areaStart, int areaLength, int start, int length) {
    // Past the far edge first, then the near edge: a frame too large for the area ends up with
    // its near edge, where the title bar and the menu are, at the area's start.
    start = std::min(start, areaStart + areaLength - length);
    return std::max(start, areaStart);
}

} // namespace

Point keptInside(const Rect& area, Point frameOrigin, Size frame) {
    return {keptInside(area.x, area.width, frameOrigin.x, frame.width),
            keptInside(area.y, area.height, frameOrigin.y, frame.height)};
}

std::optional<Point> framePlacement(const FormDesign& design, const ScreenArea& screen, Size frame,
                                    Point clientInFrame) {
    Point origin;
    switch (design.StartUpPosition) {
    case CenterScreen:
        origin = {screen.whole.x + (screen.whole.width - frame.width) / 2,
                  screen.whole.y + (screen.whole.height - frame.height) / 2};
        break;
    case StartUpManual:
        origin = {pixelsFromTwips(design.ClientLeft) - clientInFrame.x,
                  pixelsFromTwips(design.ClientTop) - clientInFrame.y};
        break;
    case CenterOwner:
    case WindowsDefault:
        return std::nullopt;
    }
    return keptInside(screen.available, origin, frame);
}

} // namespace forms
