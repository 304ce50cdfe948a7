#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// Reads, from a read-back of the main window, which state each of its two picture pairs shows:
// the pixels where a pair stands equal its state-0 bitmap, its state-1 bitmap, or neither.
enum class Shows { Zero, One, Neither };

struct ShownState {
    Shows circuit = Shows::Neither;
    Shows character = Shows::Neither;

    bool both(Shows shows) const { return circuit == shows && character == shows; }
    // Exactly one of the two pictures has changed: one pair in state 0, the other in state 1.
    bool halfChanged() const {
        return (circuit == Shows::Zero && character == Shows::One) ||
               (circuit == Shows::One && character == Shows::Zero);
    }
};

// Where a picture pair stands in a window: the widget that shows its state-0 picture (the
// state-1 twin lies exactly over it) and the bitmaps of both states.
struct PlacedPair {
    const QWidget* zeroWidget;
    QString zeroBitmap;
    QString oneBitmap;
};

class MainWindowPictures {
public:
    // The widgets must be built: the places are taken from them. `clientArea` is the part of
    // `window` below the menu bar, which cuts what the pictures show.
    MainWindowPictures(const QWidget& window, const QWidget& clientArea, const PlacedPair& circuit,
                       const PlacedPair& character);

    ShownState in(const QImage& window) const;

private:
    struct Pair {
        QRect place; // in the top-level window, cut to what the client area shows
        QImage zero;
        QImage one;
        Shows in(const QImage& window) const;
    };
    Pair circuit_;
    Pair character_;
};
