#pragma once

#include "Event.h"

namespace forms {

class Form;
class NativeForm;

struct MenuItemDesign {
    const char* Name;
    const char16_t* Caption = u""; // '&' marks the access key that Alt chooses
};

// An entry on its form's menu bar with no submenu: choosing it, by click or by Alt and its
// access key, raises Click at once.
class MenuItem {
public:
    MenuItem(Form& form, const MenuItemDesign& design);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    ClickEvent Click;

    const char* Name() const { return design_.Name; }
    const MenuItemDesign& design() const { return design_; }
    Form& form() const { return form_; }
    bool isLoaded() const { return loaded_; }

    // What a back end reports: the user chose the entry.
    void chosen();

private:
    friend class Form;
    void load(NativeForm& form);
    void unload() { loaded_ = false; }

    Form& form_;
    MenuItemDesign design_;
    bool loaded_ = false;
};

} // namespace forms
