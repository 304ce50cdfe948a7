/*
 * Translates a Qt mouse event into the core's input record, with two local helpers mapping Qt's
 * button and modifier values to the core's codes.
 */
#include "forms/qt/QtMouse.h"

namespace forms::qt {
namespace {

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    // Extra buttons end here, as do move events, whose button() is Qt::NoButton.
    default:
        return NoButton;
    }
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    // Shift and Ctrl together give ShiftMask | CtrlMask; other modifiers are dropped.
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? AltMask : 0);
}

} // namespace

MouseInput mouseInput(const QMouseEvent* event, bool secondClick) {
    return {buttonCode(event->button()), shiftCode(event->modifiers()), event->position().x(),
            event->position().y(), secondClick};
}

} // namespace forms::qt
