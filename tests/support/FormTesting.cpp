#include "FormTesting.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickAt(forms::Form& form, QPoint inClient, Qt::MouseButton button) {
    const QPoint inWindow = form.clientArea()->mapTo(form.window(), inClient);
    QTest::mouseClick(form.window()->windowHandle(), button, {}, inWindow);
}

void closeBy(forms::Form& form, forms::CommandButton& button, Close how) {
    QWidget* widget = button.widget();
    switch (how) {
    case Close::ButtonClick:
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        break;
    case Close::Space:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
    case Close::Return:
        QTest::keyClick(widget, Qt::Key_Return);
        break;
    case Close::KeypadEnter:
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Close::Escape:
        QTest::keyClick(widget, Qt::Key_Escape);
        break;
    case Close::CloseBox:
        form.window()->close();
        break;
    }
}
