#pragma once

#include <QLabel>

namespace forms {
class Label;
}

namespace forms::qt {

// A label's widget: reports the presses and releases of the mouse on it to its control.
class LabelWidget final : public QLabel {
public:
    LabelWidget(Label& control, QWidget* parent) : QLabel(parent), control_(control) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label& control_;
};

} // namespace forms::qt
