#pragma once

namespace forms::qt {

// Qt's X11 platform ends the program with an abort and a core dump when it cannot reach the X
// server. So before the application is created, this checks whether Qt is going to use X and,
// if so, whether an X server answers at DISPLAY; when none does, it says so in one line on
// standard error and returns false. Other platforms (offscreen, Wayland) are left to Qt.
bool displayReachableOrReported();

} // namespace forms::qt
