/*
 * Makes Click out of the back end's mouse reports: a press sets pressed_, and the next release
 * uses it up.
 */
#include "Label.h"

#include "Backend.h"

namespace forms {

Label::Label(Form& form, const LabelDesign& design) : Control(form, design.Name), design_(design) {}

NativeControl* Label::createNative(NativeForm& form) {
    return form.addLabel(*this);
}

void Label::mousePressed(const MouseInput& input) {
    pressed_ = input.button == LeftButton && !input.secondClick;
}

void Label::mouseReleased(const MouseInput& input) {
    const bool click = pressed_ && input.button == LeftButton && contains(input.x, input.y);
    // A release of any button ends the press, and does so before Click's handler runs.
    pressed_ = false;
    if (click)
        Click.raise();
}

// The far edges lie outside: 100 pixels wide takes x from 0 to just under 100.
bool Label::contains(double x, double y) const {
    return x >= 0 && y >= 0 && x < pixelsFromTwips(design_.Width) &&
           y < pixelsFromTwips(design_.Height);
}

} // namespace forms
