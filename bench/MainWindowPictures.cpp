#include "MainWindowPictures.h"

#include "Pixels.h"

#include <QWidget>

namespace {

QImage bitmap(const QString& file, const QRect& shownPart) {
    return QImage(file).convertToFormat(QImage::Format_RGB32).copy(shownPart);
}

} // namespace

MainWindowPictures::MainWindowPictures(const QWidget& window, const QWidget& clientArea,
                                       const PlacedPair& circuit, const PlacedPair& character) {
    const QRect clientRect(clientArea.mapTo(&window, QPoint(0, 0)), clientArea.size());
    const auto pair = [&](const PlacedPair& placed) {
        const QRect widgetRect(placed.zeroWidget->mapTo(&window, QPoint(0, 0)),
                               placed.zeroWidget->size());
        const QRect place = widgetRect.intersected(clientRect);
        const QRect shownPart(place.topLeft() - widgetRect.topLeft(), place.size());
        return Pair{place, bitmap(placed.zeroBitmap, shownPart),
                    bitmap(placed.oneBitmap, shownPart)};
    };
    circuit_ = pair(circuit);
    character_ = pair(character);
}

ShownState MainWindowPictures::in(const QImage& window) const {
    return {circuit_.in(window), character_.in(window)};
}

Shows MainWindowPictures::Pair::in(const QImage& window) const {
    if (sameColours(window, place.topLeft(), zero))
        return Shows::Zero;
    if (sameColours(window, place.topLeft(), one))
        return Shows::One;
    return Shows::Neither;
}
