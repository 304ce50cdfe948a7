#pragma once

#include "MessageBox.h"
#include "String.h"

#include <memory>
#include <vector>

namespace forms {

class CommandButton;
class Form;
class Image;
class Label;
class Line;
class MenuItem;

// What the core asks of a back end, and nothing more. A back end builds native windows from
// the designs the core hands it, draws them, and reports raw input back to the core objects
// (CommandButton::mousePressed, Label::mouseReleased, MenuItem::chosen, Form::closeBoxUsed,
// Form::keyPressed...). Which events follow, in what order, and what the program does then is
// decided in the core.

// A control's native part, owned by its native form.
class NativeControl {
public:
    virtual ~NativeControl() = default;
    // Shows or hides the control at once; the change reaches the screen with the next frame.
    virtual void setVisible(bool visible) = 0;
    // Gives the control the keyboard focus.
    virtual void setFocus() = 0;
    // A command button clicked from the keyboard: shows the pressed look, then reports the click
    // (CommandButton::clicked) as a mouse click would.
    virtual void animateClick() = 0;
};

// A loaded form's native window.
class NativeForm {
public:
    virtual ~NativeForm() = default;

    // The controls, front first: each new one lies beneath those added before it.
    virtual NativeControl* addCommandButton(CommandButton& button) = 0;
    virtual NativeControl* addLabel(Label& label) = 0;
    virtual NativeControl* addImage(Image& image) = 0;
    virtual NativeControl* addLine(Line& line) = 0;
    // The menu bar's entries, left to right; the bar exists only when there is one.
    virtual void addMenuItem(MenuItem& item) = 0;

    // The first show: places the window as its design says (see framePlacement), sets the tab
    // order of the focusable controls as given and the focus on the first of them.
    virtual void showFirstTime(const std::vector<NativeControl*>& tabOrder) = 0;
    // Restores the window if the window manager minimised it, brings it to the front and makes
    // it active.
    virtual void bringToFront() = 0;
    virtual WindowHandle handle() const = 0;
    // Hides the window now and destroys it, with its controls, once the current event has been
    // handled, since the form may be unloading from inside one of its own handlers.
    virtual void dispose(std::unique_ptr<NativeForm> self) = 0;
};

// The toolkit of one platform.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // A new, hidden native window for the form, built from its design.
    virtual std::unique_ptr<NativeForm> createForm(Form& form) = 0;
    // A modal message box; returns when the user has closed it, with the button's code.
    virtual int showMessageBox(const MessageBoxRequest& request) = 0;
    // Runs the message loop until quit() is called; returns the status quit() gave.
    virtual int runMessageLoop() = 0;
    virtual void quit(int status) = 0;
};

} // namespace forms
