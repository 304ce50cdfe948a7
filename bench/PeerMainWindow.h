#pragma once

#include <QWidget>

class QLabel;

// Kelmoran's main window as a Qt developer would write it directly on Qt Widgets, without the
// forms runtime: the same menu bar, switch button, pictures and web-link label, in the same
// places, fonts and colours, from the same resources, so that its first frame shows the same
// pixels. It is the start-up yardstick: it does nothing when used.
class PeerMainWindow final : public QWidget {
public:
    PeerMainWindow();

    // The part below the menu bar, and the labels that show the state-0 pictures.
    const QWidget& clientArea() const { return *clientArea_; }
    const QLabel& circuit() const { return *circuit_; }
    const QLabel& character() const { return *character_; }

private:
    QWidget* clientArea_ = nullptr;
    QLabel* circuit_ = nullptr;
    QLabel* character_ = nullptr;
};
