#pragma once

class QWidget;

namespace forms::qt {

// Paints each widget of a window that was just shown that draws a text (its labels with a
// caption, its buttons, its menu bar) once into a scratch image, and throws the image away. The
// first painting of a text loads its font's glyphs, and of a button the style's cached pieces
// of its face; that takes milliseconds. Done while the window manager maps the window, it is
// spent while the program would otherwise wait for the window's first expose, and the first
// frame then paints from what is loaded. The pictures and plain backgrounds are left out: they
// paint as fast the first time as any other, and the window manager's mapping leaves no time to
// spare for them. No widget changes, and no pixel on the screen.
void prepareFirstPaint(const QWidget& window);

} // namespace forms::qt
