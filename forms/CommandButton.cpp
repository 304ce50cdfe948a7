#include "CommandButton.h"

#include "Backend.h"

namespace forms {

CommandButton::CommandButton(Form& form, const CommandButtonDesign& design)
    : Control(form, design.Name), design_(design) {}

NativeControl* CommandButton::createNative(NativeForm& form) {
    return form.addCommandButton(*this);
}

void CommandButton::press() {
    loadedNative().animateClick();
}

void CommandButton::mousePressed(const MouseInput& input) {
    // Only the left, right and middle buttons have codes a handler can be told.
    if (input.button == NoButton)
        return;
    // The second press of a double click is a press like any other.
    heldButtons_ |= input.button;
    MouseDown.raise(input.button, input.shift, twipsFromPixels(input.x), twipsFromPixels(input.y));
}

void CommandButton::mouseReleased(const MouseInput& input) {
    // A release belongs to a press on this button; one that went down elsewhere is not its own.
    if (input.button == NoButton || !(heldButtons_ & input.button))
        return;
    heldButtons_ &= ~input.button;
    MouseUp.raise(input.button, input.shift, twipsFromPixels(input.x), twipsFromPixels(input.y));
}

void CommandButton::clicked() {
    Click.raise();
}

} // namespace forms
