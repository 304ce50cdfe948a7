#include "Control.h"

#include "Form.h"
#include "RuntimeError.h"
#include "Units.h"

namespace forms {

Control::Control(Form& form, const char* name) : name_(name) {
    form.addControl(this);
}

void Control::placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                        pixelsFromTwips(height));
}

QWidget* Control::loadedWidget() const {
    if (widget_.isNull())
        throw RuntimeError(RuntimeError::ObjectNotLoaded,
                           std::string("Control ") + name_ +
                               " belongs to a form that is not loaded");
    return widget_.data();
}

void Control::load(QWidget* clientArea) {
    widget_ = createWidget(clientArea);
    widget_->setObjectName(QString::fromLatin1(name_));
}

} // namespace forms
