/*
 * Passes a label's mouse events to its control, accepting each so that it does not travel on to
 * the parent widget.
 */
#include "forms/qt/LabelWidget.h"

#include "forms/Label.h"
#include "forms/qt/QtMouse.h"

#include <QMouseEvent>

namespace forms::qt {

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    control_.mousePressed(mouseInput(event));
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // Qt sends a double click in place of the second press.
    control_.mousePressed(mouseInput(event, true));
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    control_.mouseReleased(mouseInput(event));
}

} // namespace forms::qt
