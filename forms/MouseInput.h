#pragma once

namespace forms {

// The mouse buttons and shift keys as a form's MouseDown and MouseUp handlers receive them.
enum MouseButtonCode { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftCode { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// One press or release of a mouse button as a back end reports it: which button, the shift
// keys held (ShiftCode flags added up), and where, in pixels from the control's top left corner.
// secondClick marks a press that the window system delivered as the second press of a double
// click.
struct MouseInput {
    int button = NoButton;
    int shift = 0;
    double x = 0;
    double y = 0;
    bool secondClick = false;
};

} // namespace forms
