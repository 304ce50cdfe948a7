#pragma once

#include "forms/FramePlacement.h"

class QWidget;

namespace forms::qt {

// The screen the window is on (the primary one before it shows), whole and available.
ScreenArea screenArea(const QWidget* window);

} // namespace forms::qt
