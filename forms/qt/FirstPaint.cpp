#include "forms/qt/FirstPaint.h"

#include <QImage>
#include <QWidget>

namespace forms::qt {

void prepareFirstPaint(QWidget& window) {
    // The format of the window's own backing store on a 24-bit X screen, so that the glyphs
    // are loaded in the form that the frame draws them in.
    QImage scratch(window.size(), QImage::Format_RGB32);
    window.render(&scratch);
}

} // namespace forms::qt
