#include "Label.h"

#include "CursorFile.h"

#include <QLabel>
#include <QMouseEvent>

namespace forms {
namespace {

class LabelWidget final : public QLabel {
public:
    LabelWidget(Label& control, QWidget* parent) : QLabel(parent), control_(control) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        pressed_ = false;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click)
            control_.Click.raise();
    }

private:
    Label& control_;
    bool pressed_ = false;
};

} // namespace

Label::Label(Form& form, const LabelDesign& design) : Control(form, design.Name), design_(design) {}

QWidget* Label::createWidget(QWidget* clientArea) {
    auto* label = new LabelWidget(*this, clientArea);
    label->setText(QString::fromUtf16(design_.Caption));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(fontFromDesign(design_.Font));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colorFromOle(design_.BackColor));
    palette.setColor(QPalette::WindowText, colorFromOle(design_.ForeColor));
    label->setPalette(palette);
    label->setToolTip(QString::fromUtf16(design_.ToolTipText));
    if (design_.MousePointer == CustomPointer && design_.MouseIcon)
        label->setCursor(cursorFromFile(QString::fromLatin1(design_.MouseIcon)));
    placeInTwips(label, design_.Left, design_.Top, design_.Width, design_.Height);
    return label;
}

} // namespace forms
