#include "Line.h"

#include "RuntimeError.h"

#include <QFrame>

#include <algorithm>

namespace forms {

Line::Line(Form& form, const LineDesign& design) : Control(form, design.Name), design_(design) {}

QWidget* Line::createWidget(QWidget* clientArea) {
    if (design_.X1 != design_.X2 && design_.Y1 != design_.Y2)
        throw RuntimeError(RuntimeError::InvalidProcedureCall,
                           std::string("Line ") + Name() + " is neither horizontal nor vertical");
    const int width = std::max(1, design_.BorderWidth);
    // A thick pen is centred on the line; a one-pixel pen lies on it.
    const int before = (width - 1) / 2;
    const int x1 = pixelsFromTwips(std::min(design_.X1, design_.X2));
    const int x2 = pixelsFromTwips(std::max(design_.X1, design_.X2));
    const int y1 = pixelsFromTwips(std::min(design_.Y1, design_.Y2));
    const int y2 = pixelsFromTwips(std::max(design_.Y1, design_.Y2));

    auto* line = new QFrame(clientArea);
    line->setFrameShape(QFrame::NoFrame);
    line->setFocusPolicy(Qt::NoFocus);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colorFromOle(design_.BorderColor));
    line->setPalette(palette);
    if (y1 == y2)
        line->setGeometry(x1, y1 - before, std::max(1, x2 - x1), width);
    else
        line->setGeometry(x1 - before, y1, width, std::max(1, y2 - y1));
    line->setObjectName(
        QStringLiteral("%1(%2)").arg(QString::fromLatin1(Name())).arg(design_.Index));
    return line;
}

} // namespace forms
