#pragma once

#include "forms/MouseInput.h"

#include <QMouseEvent>

namespace forms::qt {

// A Qt mouse event as the core takes it: the button's code, the shift keys, the place in pixels.
MouseInput mouseInput(const QMouseEvent* event, bool secondClick = false);

} // namespace forms::qt
