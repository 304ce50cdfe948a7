#include "Form.h"

#include "Backend.h"
#include "CommandButton.h"
#include "Control.h"
#include "MenuItem.h"
#include "Runtime.h"

#include <algorithm>

namespace forms {

Form::Form(const FormDesign& design) : design_(design) {}

Form::~Form() {
    // The controls, members of the derived form, are gone already; their native parts go with
    // the window. A form destroyed while loaded still counts as unloaded.
    if (isLoaded()) {
        native_.reset();
        Runtime::formUnloaded();
    }
}

WindowHandle Form::hWnd() const {
    return native_ ? native_->handle() : 0;
}

void Form::Show(int /*modal: the program shows every form modeless*/) {
    if (!isLoaded()) {
        load();
        // Load may have unloaded the form again.
        if (!isLoaded())
            return;
        std::vector<NativeControl*> order;
        for (Control* control : tabOrder())
            order.push_back(control->native());
        native_->showFirstTime(order);
    }
    native_->bringToFront();
}

void Form::load() {
    native_ = Runtime::toolkit().createForm(*this);
    for (MenuItem* item : menuItems_)
        item->load(*native_);
    // Controls come front first; the back end stacks each new one beneath those before it.
    try {
        for (Control* control : controls_)
            control->load(*native_);
    } catch (...) {
        releaseNativeParts();
        native_.reset();
        throw;
    }
    Runtime::formLoaded();
    Load.raise();
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> focusable;
    for (Control* control : controls_)
        if (control->takesFocus() && control->tabIndex() >= 0)
            focusable.push_back(control);
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    return focusable;
}

void Form::releaseNativeParts() {
    for (Control* control : controls_)
        control->unload();
    for (MenuItem* item : menuItems_)
        item->unload();
}

void Form::Unload() {
    if (!isLoaded())
        return;
    releaseNativeParts();
    NativeForm* native = native_.get();
    native->dispose(std::move(native_));
    Runtime::formUnloaded();
}

void Form::closeBoxUsed() {
    Unload();
}

CommandButton* Form::buttonWhere(bool (CommandButton::*property)() const) const {
    for (Control* control : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(control); button && (button->*property)())
            return button;
    return nullptr;
}

bool Form::keyPressed(FormKey key, const Control* focused) {
    CommandButton* button = nullptr;
    if (key == FormKey::Enter) {
        for (Control* control : controls_)
            if (control == focused)
                button = dynamic_cast<CommandButton*>(control);
        if (!button)
            button = buttonWhere(&CommandButton::isDefault);
    } else {
        button = buttonWhere(&CommandButton::isCancel);
    }
    if (!button || !button->isLoaded())
        return false;
    button->press();
    return true;
}

} // namespace forms
