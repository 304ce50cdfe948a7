#pragma once

#include "Event.h"

#include <QPointer>

class QAction;
class QMenuBar;

namespace forms {

class Form;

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
    // The entry's action while its form is loaded, else null. For tests.
    QAction* action() const { return action_.data(); }

private:
    friend class Form;
    void load(QMenuBar* menuBar);
    void unload() { action_.clear(); }

    MenuItemDesign design_;
    QPointer<QAction> action_;
};

} // namespace forms
