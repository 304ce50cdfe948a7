#pragma once

#include "Event.h"
#include "FormDesign.h"
#include "String.h"

#include <memory>
#include <vector>

namespace forms {

class Control;
class CommandButton;
class MenuItem;
class NativeForm;

// The keys that a form as a whole answers, whichever of its controls has the focus.
enum class FormKey { Enter, Escape };

// A form: a window built from its design. The instance outlives its window: Show loads the
// window (controls and all, from the design) when it is not loaded, Unload destroys it, and the
// next Show builds it afresh. Subclasses declare their controls as members, front first, and
// bind their handlers in their constructors.
class Form {
public:
    explicit Form(const FormDesign& design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    // Modeless show with no owner form: loads the form if needed, shows it and makes it
    // active. On a form already shown it only brings the window to the front.
    void Show(int modal = 0);
    // Destroys the window and the controls' native parts after the current event; the instance
    // stays.
    void Unload();

    bool isLoaded() const { return native_ != nullptr; }
    // The window's handle, for Windows-style routines that take a parent window; 0 when the
    // form is not loaded.
    WindowHandle hWnd() const;

    const FormDesign& design() const { return design_; }
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menuItems() const { return menuItems_; }
    // The native window while loaded, else null: for back ends and their tests.
    NativeForm* native() const { return native_.get(); }

    // Raised once at each load, after the controls are built and before the window shows.
    Event<> Load;

    // What a back end reports.
    // The close box, the window menu's Close or the window manager's close request.
    void closeBoxUsed();
    // Enter or Esc with no modifier but the keypad's, while `focused` (or none) has the focus.
    // Enter clicks the focused command button, or else the default button; Esc clicks the cancel
    // button. Returns whether a button took the key.
    bool keyPressed(FormKey key, const Control* focused);

private:
    friend class Control;
    friend class MenuItem;
    void addControl(Control* control) { controls_.push_back(control); }
    void addMenuItem(MenuItem* item) { menuItems_.push_back(item); }

    void load();
    // The controls and menu entries let go of the native window's parts.
    void releaseNativeParts();
    std::vector<Control*> tabOrder() const;
    CommandButton* buttonWhere(bool (CommandButton::*property)() const) const;

    FormDesign design_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuItems_;
    std::unique_ptr<NativeForm> native_;
};

} // namespace forms
