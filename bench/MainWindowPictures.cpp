#include "MainWindowPictures.h"
#include "forms/qt/QtAccess.h"

#include "Pixels.h"

#include "demonstration/frmMain.h"
#include "forms/qt/QtUnits.h"

namespace {

QImage bitmap(const forms::Image& image, const QRect& shownPart) {
    return QImage(forms::qt::assetPath(image.design().Picture))
        .convertToFormat(QImage::Format_RGB32)
        .copy(shownPart);
}

} // namespace

MainWindowPictures::MainWindowPictures(const frmMain& form) {
    QWidget* window = forms::qt::windowOf(form);
    QWidget* client = forms::qt::clientAreaOf(form);
    const QRect clientRect(client->mapTo(window, QPoint(0, 0)), client->size());
    const auto pair = [&](const forms::Image& zero, const forms::Image& one) {
        const QRect widgetRect(forms::qt::widgetOf(zero)->mapTo(window, QPoint(0, 0)),
                               forms::qt::widgetOf(zero)->size());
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
