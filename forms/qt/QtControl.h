#pragma once

#include "forms/Backend.h"

#include <QPointer>
#include <QWidget>

namespace forms::qt {

// A control's native part on Qt: one widget in its form's client area.
class QtControl final : public NativeControl {
public:
    explicit QtControl(QWidget* widget) : widget_(widget) {}

    void setVisible(bool visible) override;
    void setFocus() override;
    void animateClick() override;

    QWidget* widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
};

} // namespace forms::qt
