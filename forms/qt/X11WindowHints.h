#pragma once

class QWidget;

namespace forms::qt {

// Asks the window manager to give the window no taskbar button. Qt has no flag for it without
// side effects, so on X11 the window gets _NET_WM_STATE_SKIP_TASKBAR before it is mapped; on
// other platforms (the offscreen one of the tests) there is no taskbar and nothing is done.
void markSkipTaskbar(QWidget* window);

} // namespace forms::qt
