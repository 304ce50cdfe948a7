/*
 * Finds the Qt object behind a form, control or menu item through its native part, giving null
 * where there is none.
 */
#include "forms/qt/QtAccess.h"

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/MenuItem.h"
#include "forms/qt/QtControl.h"
#include "forms/qt/QtForm.h"

namespace forms::qt {
namespace {

// The cast is unchecked: the native part must be a QtForm.
const QtForm* qtForm(const Form& form) {
    return static_cast<const QtForm*>(form.native());
}

} // namespace

QWidget* widgetOf(const Control& control) {
    return control.native() ? static_cast<QtControl*>(control.native())->widget() : nullptr;
}

QWidget* windowOf(const Form& form) {
    return form.native() ? qtForm(form)->window() : nullptr;
}

QWidget* clientAreaOf(const Form& form) {
    return form.native() ? qtForm(form)->clientArea() : nullptr;
}

QAction* actionOf(const MenuItem& item) {
    // The item must be loaded before its form is asked for.
    return item.isLoaded() && item.form().native() ? qtForm(item.form())->action(item) : nullptr;
}

} // namespace forms::qt
