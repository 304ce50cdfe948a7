#pragma once

#include <QWidget>

namespace forms {

class Form;

// The top-level window of a loaded form. It hands the close box and the form-wide keys back to
// its form; everything else is the form's controls.
class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form& form);

    // Centres the window, frame included, on its screen: at once where the frame is known,
    // else as soon as the window manager has framed the window.
    void centreFrameOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void centreFrameIfFramed();

    Form& form_;
    bool centreFrame_ = false;
};

} // namespace forms
