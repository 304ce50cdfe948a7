#include "forms/qt/FirstPaint.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

namespace forms::qt {
namespace {

bool drawsText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QMenuBar*>(&widget);
}

} // namespace

void prepareFirstPaint(const QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !drawsText(*widget))
            continue;
        // The format of the window's backing store on a 24-bit X screen, so that the glyphs
        // are loaded in the form the frame draws them in. The widget alone: no background, no
        // children.
        QImage scratch(widget->size(), QImage::Format_RGB32);
        widget->render(&scratch, QPoint(), QRegion(), QWidget::RenderFlags());
    }
}

} // namespace forms::qt
