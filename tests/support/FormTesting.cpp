#include "FormTesting.h"

#include "forms/Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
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

void checkFocusStaysOn(forms::Form& form, forms::CommandButton& button, Qt::Key key,
                       Qt::KeyboardModifiers modifiers, int presses) {
    QWidget* focused = button.widget();
    QCOMPARE(QApplication::focusWidget(), focused);
    for (QWidget* widget : form.window()->findChildren<QWidget*>())
        if (widget != focused)
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(form.isLoaded());
}

void checkClosedBy(forms::Form& form, forms::CommandButton& button, Close how) {
    const int loaded = forms::Runtime::loadedFormCount();
    const QPointer<QWidget> window = form.window();
    closeBy(form, button, how);
    QTRY_VERIFY(!form.isLoaded());
    QVERIFY(window.isNull() || window->isHidden()); // gone, or hidden until it is deleted
    QVERIFY(!button.isLoaded());
    QCOMPARE(forms::Runtime::loadedFormCount(), loaded - 1);
    processDeferredDeletes();
    QVERIFY(window.isNull());
}
