#pragma once

#include "forms/FormDesign.h"

#include <QWidget>

namespace forms {
class Form;
}

namespace forms::qt {

// The top-level window of a loaded form. It hands the close box and the form-wide keys back to
// its form; everything else is the form's controls.
class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form& form);

    // Places the window's frame as the design says once the window manager has framed the
    // window: at once where the frame is known, else at its first move or activation. A
    // designed place is where the window's inside, its menu bar included, opens; a window the
    // user has moved by then stays where the user put it.
    void placeFrameWhenFramed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeFrameIfFramed();

    Form& form_;
    bool placeFrame_ = false;
    QPoint placedAt_;
};

} // namespace forms::qt
