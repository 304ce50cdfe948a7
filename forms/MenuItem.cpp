/*
 * Registers the entry with its form on construction, and lets a choice raise Click only between
 * load and unload.
 */
#include "MenuItem.h"

#include "Backend.h"
#include "Form.h"

namespace forms {

MenuItem::MenuItem(Form& form, const MenuItemDesign& design) : form_(form), design_(design) {
    form.addMenuItem(this);
}

void MenuItem::load(NativeForm& form) {
    form.addMenuItem(*this);
    loaded_ = true;
}

void MenuItem::chosen() {
    if (loaded_)
        Click.raise();
}

} // namespace forms
