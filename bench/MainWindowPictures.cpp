#include "MainWindowPictures.h"

#include "Pixels.h"

#include "demonstration/frmMain.h"

namespace {

QImage bitmap(const forms::Image& image, const QRect& shownPart) {
    return QImage(QString::fromLatin1(image.design().Picture))
        .convertToFormat(QImage::Format_RGB32)
        .copy(shownPart);
}

} // namespace

MainWindowPictures::MainWindowPictures(const frmMain& form) {
    QWidget* window = form.window();
    QWidget* client = form.clientArea();
    const QRect clientRect(client->mapTo(window, QPoint(0, 0)), client->size());
    const auto pair = [&](const forms::Image& zero, const forms::Image& one) {
        const QRect widgetRect(zero.widget()->mapTo(window, QPoint(0, 0)), zero.widget()->size());
        const QRect place = widgetRect.intersected(clientRect);
        const QRect shownPart(place.topLeft() - widgetRect.topLeft(), place.size());
        return Pair{place, bitmap(zero, shownPart), bitmap(one, shownPart)};
    };
    circuit_ = pair(form.imgTransm0, form.imgTransm1);
    character_ = pair(form.imgMasya0, form.imgMasya1);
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
