#include "forms/qt/CommandButtonWidget.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/qt/QtMouse.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace forms::qt {

CommandButtonWidget::CommandButtonWidget(CommandButton& control, QWidget* parent)
    : QPushButton(parent), control_(control) {
    QObject::connect(this, &QPushButton::clicked, this, [this] { control_.clicked(); });
}

void CommandButtonWidget::pressed(QMouseEvent* event, bool secondClick) {
    control_.mousePressed(mouseInput(event, secondClick));
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void CommandButtonWidget::mousePressEvent(QMouseEvent* event) {
    pressed(event, false);
}

void CommandButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed(event, true);
}

void CommandButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    // MouseUp comes before the Click that the same release may make.
    control_.mouseReleased(mouseInput(event));
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    else
        event->accept();
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key clicks once.
        if (!event->isAutoRepeat())
            control_.form().keyPressed(FormKey::Enter, &control_);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace forms::qt
