#pragma once

#include <QPushButton>

namespace forms {
class CommandButton;
}

namespace forms::qt {

// A command button's widget. Unlike a plain push button it reports every mouse button's press
// and release to its control, the release wherever the pointer is by then (Qt delivers it to
// the widget that took the press); only the left button presses the face and leads to a click.
// Enter while it has the focus goes to the form's key rule.
class CommandButtonWidget final : public QPushButton {
public:
    CommandButtonWidget(CommandButton& control, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pressed(QMouseEvent* event, bool secondClick);

    CommandButton& control_;
};

} // namespace forms::qt
