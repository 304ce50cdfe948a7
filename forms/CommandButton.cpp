#include "CommandButton.h"

#include "MouseArguments.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace forms {
namespace {

class CommandButtonWidget final : public QPushButton {
public:
    CommandButtonWidget(CommandButton& control, QWidget* parent)
        : QPushButton(parent), control_(control) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        control_.MouseDown.raise(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                                 twipsFromPixels(event->position().x()),
                                 twipsFromPixels(event->position().y()));
        // Only the left button presses the face and leads to Click.
        if (event->button() == Qt::LeftButton)
            QPushButton::mousePressEvent(event);
        else
            event->accept();
    }

    // The second press of a double click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            QPushButton::mouseReleaseEvent(event);
        else
            event->accept();
        control_.MouseUp.raise(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                               twipsFromPixels(event->position().x()),
                               twipsFromPixels(event->position().y()));
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
            if (!event->isAutoRepeat())
                animateClick();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    CommandButton& control_;
};

} // namespace

CommandButton::CommandButton(Form& form, const CommandButtonDesign& design)
    : Control(form, design.Name), design_(design) {}

QWidget* CommandButton::createWidget(QWidget* clientArea) {
    auto* button = new CommandButtonWidget(*this, clientArea);
    button->setText(QString::fromUtf16(design_.Caption));
    button->setToolTip(QString::fromUtf16(design_.ToolTipText));
    button->setFont(fontFromDesign(design_.Font));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    placeInTwips(button, design_.Left, design_.Top, design_.Width, design_.Height);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click.raise(); });
    return button;
}

void CommandButton::press() {
    static_cast<QPushButton*>(loadedWidget())->animateClick();
}

} // namespace forms
