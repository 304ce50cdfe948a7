#pragma once

#include "forms/CommandButton.h"
#include "forms/Form.h"

#include <QImage>
#include <QMetaType>
#include <QPoint>

// What the GUI tests do to forms again and again.

// The widget's pixels as the user sees them.
QImage shown(QWidget* widget);

// Deletes the windows that unloaded forms left for deletion.
void processDeferredDeletes();

// A click at a point of the client area as the window system delivers it: to whatever the user
// sees at that point.
void clickAt(forms::Form& form, QPoint inClient, Qt::MouseButton button = Qt::LeftButton);

// The ways a window with one closing button can be closed.
enum class Close { ButtonClick, Space, Return, KeypadEnter, Escape, CloseBox };
void closeBy(forms::Form& form, forms::CommandButton& button, Close how);

Q_DECLARE_METATYPE(Close)

// Checks that the button is the only control of the form that takes the focus, and that
// pressing the key (Tab, Shift+Tab) that many times leaves the focus on it. Failures are
// recorded in the running test; the caller returns if QTest::currentTestFailed().
void checkFocusStaysOn(forms::Form& form, forms::CommandButton& button, Qt::Key key,
                       Qt::KeyboardModifiers modifiers, int presses);

// Closes the form that way and checks that it is unloaded at once, counted so, its controls
// unloaded, and its window deleted after the event.
void checkClosedBy(forms::Form& form, forms::CommandButton& button, Close how);

// Puts the forms on the Qt back end, in the application the test made, for the program Kelmoran.
void useQtToolkit();
