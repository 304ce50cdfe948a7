#pragma once

class QWidget;

namespace forms::qt {

// Paints a window that was just shown once into a scratch image, and throws the image away.
// The first painting of a window loads what its frame needs for the first time: its fonts'
// glyphs, the style's cached pieces of its buttons. That takes milliseconds; done while the
// window manager maps the window, it is spent while the program would otherwise wait for the
// window's first expose, and the frame then paints from what is loaded. The window and its
// widgets are left as they were; no pixel on the screen changes.
void prepareFirstPaint(QWidget& window);

} // namespace forms::qt
