#include "forms/qt/CommandButtonWidget.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/qt/QtMouse.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <vector>

namespace forms::qt {
namespace {

// One palette for each set of colours a button is drawn in. The style keeps what it drew in
// Qt's pixmap cache under a name that holds the palette's identity, and every widget made
// afresh gets a palette of its own identity even with the same colours: drawn with its own
// palette, each loaded window's buttons would add new entries to the cache for good.
const QPalette& paletteLike(const QPalette& palette) {
    static std::vector<QPalette> palettes;
    for (const QPalette& known : palettes)
        if (known == palette)
            return known;
    palettes.push_back(palette);
    return palettes.back();
}

} // namespace

CommandButtonWidget::CommandButtonWidget(CommandButton& control, QWidget* parent)
    : QPushButton(parent), control_(control) {
    QObject::connect(this, &QPushButton::clicked, this, [this] { control_.clicked(); });
}

void CommandButtonWidget::pressed(QMouseEvent* event, bool secondClick) {
    control_.mousePressed(mouseInput(event, secondClick));
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void CommandButtonWidget::mousePressEvent(QMouseEvent* event) {
    pressed(event, false);
}

void CommandButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed(event, true);
}

void CommandButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    // MouseUp comes before the Click that the same release may make.
    control_.mouseReleased(mouseInput(event));
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    else
        event->accept();
}

void CommandButtonWidget::paintEvent(QPaintEvent* /*event*/) {
    // As QPushButton paints itself, but with the palette of these colours that every button
    // shares.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = paletteLike(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key clicks once.
        if (!event->isAutoRepeat())
            control_.form().keyPressed(FormKey::Enter, &control_);
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace forms::qt
