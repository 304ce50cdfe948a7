/*
 * Passes the window's close request to its form as Unload, and centres the frame once on request.
 * The request waits in centreFrame_ until the frame's size is known; each move event tries it
 * again.
 */
#include "FormWindow.h"

#include "Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace forms {

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box, Alt+F4 and Close in the window menu unload the form.
    event->accept();
    form_.Unload();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!form_.handleFormKey(event))
        QWidget::keyPressEvent(event);
}

} // namespace forms

namespace forms {

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    centreFrameIfFramed();
}

void FormWindow::centreFrameOnScreen() {
    centreFrame_ = true;
    centreFrameIfFramed();
}

void FormWindow::centreFrameIfFramed() {
    const QRect frame = frameGeometry();
    if (!centreFrame_ || frame == geometry())
        return;
    // Cleared before move(), which can bring on another moveEvent and so enter this function
    // again; the window is centred once and can then be moved freely.
    centreFrame_ = false;
    const QRect screen = this->screen()->geometry();
    const QPoint centred(screen.x() + (screen.width() - frame.width()) / 2,
                         screen.y() + (screen.height() - frame.height()) / 2);
    if (frame.topLeft() != centred)
        move(centred);
}

} // namespace forms
