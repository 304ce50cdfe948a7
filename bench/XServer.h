#pragma once

#include <QImage>
#include <QPoint>

class QWindow;

// What the benchmarks ask of the X server, on the application's own connection: the pixels a
// window shows, and input that arrives through the server as a user's would. Requests on one
// connection are carried out in order, so a read that comes back after a frame's flush shows
// what that flush put on the screen.
namespace xserver {

// The window's pixels as the server holds them now (24-bit colour, as QImage::Format_RGB32);
// a null image when the server cannot give them.
QImage windowPixels(const QWindow& window);

// Where a point of the window lies on the screen, as the server places the window (the window
// manager's frame included).
QPoint onScreen(const QWindow& window, QPoint local);

// Fake input through the XTEST extension, as if from the real pointer.
void movePointer(QPoint global);
void pressButton(int button); // 1 left, 2 middle, 3 right
void releaseButton(int button);
// Sends what is queued on the connection to the server.
void flush();

} // namespace xserver
