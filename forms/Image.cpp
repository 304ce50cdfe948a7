#include "Image.h"

#include <QLabel>

namespace forms {

Image::Image(Form& form, const ImageDesign& design) : Control(form, design.Name), design_(design) {}

QWidget* Image::createWidget(QWidget* clientArea) {
    auto* image = new QLabel(clientArea);
    if (design_.Picture)
        image->setPixmap(QPixmap(QString::fromLatin1(design_.Picture)));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    image->setFocusPolicy(Qt::NoFocus);
    image->setToolTip(QString::fromUtf16(design_.ToolTipText));
    placeInTwips(image, design_.Left, design_.Top, design_.Width, design_.Height);
    image->setVisible(design_.Visible);
    return image;
}

void Image::setVisible(bool visible) {
    loadedWidget()->setVisible(visible);
}

bool Image::isVisible() const {
    return !loadedWidget()->isHidden();
}

} // namespace forms
