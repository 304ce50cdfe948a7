// The yardstick for start-up: a Qt window of the main window's size (565 x 373, menu bar
// included) with nothing in it, placed in the middle of the screen like the main window and
// watched the same way. It reports the time from spawn to the first frame that shows its plain
// background on the screen, then ends.
#include "FirstFrame.h"
#include "FrameWatch.h"
#include "Pixels.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

int main(int argc, char** argv) {
    int arguments = 1; // like the program, which hands Qt no arguments
    QApplication application(arguments, argv);
    (void)argc;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(565, 373);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());

    const QRgb background = window.palette().color(QPalette::Window).rgb();
    FrameWatch watch([&window] { return window.windowHandle(); },
                     [&](const QImage& shown, BenchClock::time_point at) {
                         QImage plain(shown.size(), QImage::Format_RGB32);
                         plain.fill(background);
                         if (!sameColours(shown, QPoint(0, 0), plain))
                             return;
                         reportFirstFrame(watch, shown, at, "");
                     },
                     nullptr);
    window.show();
    return QApplication::exec();
}
