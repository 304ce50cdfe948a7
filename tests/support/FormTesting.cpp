/*
 * Drives forms through the Qt widgets behind them, with helpers for GUI tests to share. closeBy()
 * carries out one way of closing a form, and checkClosedBy() wraps it in checks that the form was
 * unloaded and its window destroyed. useQtToolkit() ties the runtime to Qt, and the tests call it
 * before they make a form.
 */
#include "FormTesting.h"
#include "forms/qt/QtAccess.h"

#include "KelmoranProgram.h"
#include "forms/Runtime.h"
#include "forms/qt/QtToolkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Objects given to deleteLater() normally wait for the event loop; this deletes them at once,
// whichever object they are.
void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickAt(forms::Form& form, QPoint inClient, Qt::MouseButton button) {
    const QPoint inWindow =
        forms::qt::clientAreaOf(form)->mapTo(forms::qt::windowOf(form), inClient);
    // Sent to the native window, so that Qt itself finds the widget under the point.
    QTest::mouseClick(forms::qt::windowOf(form)->windowHandle(), button, {}, inWindow);
}

void closeBy(forms::Form& form, forms::CommandButton& button, Close how) {
    QWidget* widget = forms::qt::widgetOf(button);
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
        forms::qt::windowOf(form)->close();
        break;
    }
}

void checkFocusStaysOn(forms::Form& form, forms::CommandButton& button, Qt::Key key,
                       Qt::KeyboardModifiers modifiers, int presses) {
    QWidget* focused = forms::qt::widgetOf(button);
    QCOMPARE(QApplication::focusWidget(), focused);
    // With no other widget accepting focus, a key such as Tab has nowhere to move it.
    for (QWidget* widget : forms::qt::windowOf(form)->findChildren<QWidget*>())
        if (widget != focused)
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(form.isLoaded());
}

void checkClosedBy(forms::Form& form, forms::CommandButton& button, Close how) {
    const int loaded = forms::Runtime::loadedFormCount();
    // A QPointer turns null when its widget is deleted, which makes the last check possible.
    const QPointer<QWidget> window = forms::qt::windowOf(form);
    closeBy(form, button, how);
    QTRY_VERIFY(!form.isLoaded());
    QVERIFY(window.isNull() || window->isHidden()); // gone, or hidden until it is deleted
    QVERIFY(!button.isLoaded());
    QCOMPARE(forms::Runtime::loadedFormCount(), loaded - 1);
    processDeferredDeletes();
    QVERIFY(window.isNull());
}

void useQtToolkit() {
    // Static, so that the toolkit outlives this call and repeated calls pass the same one.
    static forms::qt::QtToolkit toolkit;
    forms::Runtime::identify(kelmoranProgram());
    forms::Runtime::useToolkit(toolkit);
}
