#pragma once

#include <Qt>

namespace forms {

// The codes a form's MouseDown and MouseUp handlers receive.
int mouseButtonCode(Qt::MouseButton button);    // 1 left, 2 right, 4 middle, 0 any other
int shiftCode(Qt::KeyboardModifiers modifiers); // 1 Shift, 2 Ctrl, 4 Alt, added up
float twipsFromPixels(qreal pixels);

} // namespace forms
