#pragma once

#include "Event.h"
#include "FormDesign.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QKeyEvent;

namespace forms {

class Control;
class CommandButton;
class MenuItem;
class FormWindow;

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
    // Destroys the window and the controls' widgets; the instance stays.
    void Unload();

    bool isLoaded() const { return !window_.isNull(); }
    // The window's handle, for Windows-style routines that take a parent window.
    quintptr hWnd() const;

    const FormDesign& design() const { return design_; }
    // The top-level window and the client area below its menu bar, while loaded; else null.
    QWidget* window() const;
    QWidget* clientArea() const { return clientArea_.data(); }

    // Raised once at each load, after the controls are built and before the window shows.
    Event<> Load;

private:
    friend class Control;
    friend class MenuItem;
    friend class FormWindow;
    void addControl(Control* control) { controls_.push_back(control); }
    void addMenuItem(MenuItem* item) { menuItems_.push_back(item); }

    void load();
    void placeBeforeFirstShow();
    void setTabOrderAndFocus();
    // Enter for the default button, Esc for the cancel button, wherever the focus is.
    bool handleFormKey(QKeyEvent* event);
    CommandButton* buttonWhere(bool (CommandButton::*property)() const) const;

    FormDesign design_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuItems_;
    QPointer<FormWindow> window_;
    QPointer<QWidget> clientArea_;
};

} // namespace forms
