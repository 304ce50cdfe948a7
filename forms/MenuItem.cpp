#include "MenuItem.h"

#include "Form.h"

#include <QAction>
#include <QMenuBar>

namespace forms {

MenuItem::MenuItem(Form& form, const MenuItemDesign& design) : design_(design) {
    form.addMenuItem(this);
}

void MenuItem::load(QMenuBar* menuBar) {
    QAction* action = menuBar->addAction(QString::fromUtf16(design_.Caption));
    action->setObjectName(QString::fromLatin1(design_.Name));
    action_ = action;
    QObject::connect(action, &QAction::triggered, action, [this] { Click.raise(); });
}

} // namespace forms
