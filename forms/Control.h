#pragma once

namespace forms {

class Form;
class NativeControl;
class NativeForm;

// A control of a form: a member of its form's class, declared in the form's stacking order,
// front first. The control keeps its design for the whole life of the form instance; its native
// part exists only while the form is loaded and is built afresh from the design at every load.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const char* Name() const { return name_; }
    Form& form() const { return form_; }
    bool isLoaded() const { return native_ != nullptr; }

    // The control's native part while its form is loaded, else null: for back ends and tests.
    NativeControl* native() const { return native_; }

    // The designed tab index, or -1 for a control that has none.
    virtual int tabIndex() const { return -1; }
    // Whether the control takes the keyboard focus; only command buttons do.
    virtual bool takesFocus() const { return false; }

protected:
    Control(Form& form, const char* name);

    // Asks the form's native window for this control's native part, built from the design.
    virtual NativeControl* createNative(NativeForm& form) = 0;
    // Called at each load before the native part is built, to start from the design again.
    virtual void resetState() {}

    // The native part, or a run-time error when the form is not loaded.
    NativeControl& loadedNative() const;

private:
    friend class Form;
    void load(NativeForm& form);
    void unload() { native_ = nullptr; }

    Form& form_;
    const char* name_;
    NativeControl* native_ = nullptr;
};

} // namespace forms
