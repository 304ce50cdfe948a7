/*
 * Turns Qt's buttons, modifiers and pixels into the values that mouse handlers receive.
 */
#include "MouseArguments.h"

#include "Units.h"

namespace forms {

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Each key has its own bit, so Shift with Alt gives 1 | 4 = 5; other modifiers are ignored.
int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

float twipsFromPixels(qreal pixels) {
    return static_cast<float>(pixels * TwipsPerPixel);
}

} // namespace forms
