#pragma once

#include <QWidget>

namespace forms {

class Form;

// The top-level window of a loaded form. It hands the close box and the form-wide keys back to
// its form; everything else is the form's controls.
class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form& form);

    // Centres the window, frame included, on its screen once the window manager has framed it:
    // the frame's size is not known before then.
    void centreFrameWhenFramed() { centreFrame_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Form& form_;
    bool centreFrame_ = false;
};

} // namespace forms
