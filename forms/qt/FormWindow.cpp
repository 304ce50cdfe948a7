#include "forms/qt/FormWindow.h"

#include "forms/Form.h"
#include "forms/FramePlacement.h"
#include "forms/qt/QtScreen.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace forms::qt {

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box, Alt+F4 and Close in the window menu unload the form.
    event->accept();
    form_.closeBoxUsed();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // The keys reach the window when no command button has the focus.
    if (plain && (enter || escape) &&
        form_.keyPressed(enter ? FormKey::Enter : FormKey::Escape, nullptr))
        return;
    QWidget::keyPressEvent(event);
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeFrameIfFramed();
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        placeFrameIfFramed();
    return handled;
}

void FormWindow::placeFrameWhenFramed() {
    placeFrame_ = true;
    placedAt_ = geometry().topLeft();
    placeFrameIfFramed();
}

void FormWindow::placeFrameIfFramed() {
    const QRect frame = frameGeometry();
    if (!placeFrame_ || frame == geometry())
        return;
    placeFrame_ = false;
    // A window placed by its inside is where it belongs unless the user moved it; a centred one
    // may have been moved by the window manager's framing, and is centred now that its frame is
    // known.
    if (form_.design().StartUpPosition == StartUpManual && geometry().topLeft() != placedAt_)
        return;
    const QPoint client = geometry().topLeft() - frame.topLeft();
    const std::optional<Point> origin =
        framePlacement(form_.design(), screenArea(this), {frame.width(), frame.height()},
                       {client.x(), client.y()});
    if (origin && QPoint(origin->x, origin->y) != frame.topLeft())
        move(origin->x, origin->y);
}

} // namespace forms::qt
