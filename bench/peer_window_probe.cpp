// The fair peer for start-up: Kelmoran's main window written directly on Qt Widgets
// (PeerMainWindow), started like the program (Qt gets no arguments) and watched the same way.
// It reports the time from spawn to the first frame with both state-0 pictures in place, then
// ends; with a FILE argument that frame's pixels go there (PPM), for the bench to compare with
// Kelmoran's.
//
// usage: peer_window_probe startup [FILE]
#include "FirstFrame.h"
#include "FrameWatch.h"
#include "MainWindowPictures.h"
#include "PeerMainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <optional>
#include <string>

int main(int argc, char** argv) {
    const std::string frameFile = argc > 2 ? argv[2] : "";
    int arguments = 1; // like the program, which hands Qt no arguments
    QApplication application(arguments, argv);
    PeerMainWindow window;

    std::optional<MainWindowPictures> pictures;
    FrameWatch watch([&window] { return window.windowHandle(); },
                     [&](const QImage& shown, BenchClock::time_point at) {
                         if (!pictures)
                             pictures.emplace(window, window.clientArea(),
                                              PlacedPair{&window.circuit(),
                                                         QStringLiteral(":/assets/transm0.bmp"),
                                                         QStringLiteral(":/assets/transm1.bmp")},
                                              PlacedPair{&window.character(),
                                                         QStringLiteral(":/assets/masya0.bmp"),
                                                         QStringLiteral(":/assets/masya1.bmp")});
                         if (pictures->in(shown).both(Shows::Zero))
                             reportFirstFrame(watch, shown, at, frameFile);
                     },
                     nullptr);
    window.show();
    return QApplication::exec();
}
