/*
 * Hands the image to the back end and keeps visible_ in step with its native part.
 */
#include "Image.h"

#include "Backend.h"

namespace forms {

Image::Image(Form& form, const ImageDesign& design)
    : Control(form, design.Name), design_(design), visible_(design.Visible) {}

NativeControl* Image::createNative(NativeForm& form) {
    return form.addImage(*this);
}

void Image::setVisible(bool visible) {
    // Fetched first, so that if this throws visible_ is unchanged.
    NativeControl& native = loadedNative();
    visible_ = visible;
    native.setVisible(visible);
}

bool Image::isVisible() const {
    loadedNative();
    return visible_;
}

} // namespace forms
