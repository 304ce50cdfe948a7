#include "Control.h"

#include "Form.h"
#include "RuntimeError.h"

#include <string>

namespace forms {

Control::Control(Form& form, const char* name) : form_(form), name_(name) {
    form.addControl(this);
}

NativeControl& Control::loadedNative() const {
    if (!native_)
        throw RuntimeError(RuntimeError::ObjectNotLoaded,
                           std::string("Control ") + name_ +
                               " belongs to a form that is not loaded");
    return *native_;
}

void Control::load(NativeForm& form) {
    resetState();
    native_ = createNative(form);
}

} // namespace forms
