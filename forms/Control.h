#pragma once

#include <QPointer>
#include <QWidget>

namespace forms {

class Form;

// A control of a form: a member of its form's class, declared in the form's stacking order,
// front first. The control keeps its design for the whole life of the form instance; its widget
// exists only while the form is loaded and is built afresh from the design at every load.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const char* Name() const { return name_; }
    bool isLoaded() const { return !widget_.isNull(); }

    // The control's widget while its form is loaded, else null. For tests and the runtime.
    QWidget* widget() const { return widget_.data(); }

    // The designed tab index, or -1 for a control that has none.
    virtual int tabIndex() const { return -1; }

protected:
    Control(Form& form, const char* name);

    // Builds the widget from the design inside the form's client area. Places and sizes are in
    // twips; placeInTwips converts them in one place.
    virtual QWidget* createWidget(QWidget* clientArea) = 0;
    static void placeInTwips(QWidget* widget, int left, int top, int width, int height);

    // The widget, or a run-time error when the form is not loaded.
    QWidget* loadedWidget() const;

private:
    friend class Form;
    void load(QWidget* clientArea);
    void unload() { widget_.clear(); }

    const char* name_;
    QPointer<QWidget> widget_;
};

} // namespace forms
