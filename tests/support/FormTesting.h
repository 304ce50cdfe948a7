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
