#include "forms/qt/QtControl.h"

#include <QPushButton>

namespace forms::qt {

void QtControl::setVisible(bool visible) {
    // Neither change repaints on its own: changes made in one handler reach the screen together.
    if (widget_)
        widget_->setVisible(visible);
}

void QtControl::setFocus() {
    if (widget_)
        widget_->setFocus(Qt::ActiveWindowFocusReason);
}

void QtControl::animateClick() {
    // The button's clicked() signal reports the click once the pressed look has shown.
    if (auto* button = qobject_cast<QPushButton*>(widget_.data()))
        button->animateClick();
}

} // namespace forms::qt
