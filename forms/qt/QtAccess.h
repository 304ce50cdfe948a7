#pragma once

#include <QAction>
#include <QWidget>

namespace forms {
class Control;
class Form;
class MenuItem;
} // namespace forms

// The Qt objects behind the forms, for tests and benchmarks of this back end: each is null while
// the form is not loaded.
namespace forms::qt {

QWidget* widgetOf(const Control& control);
// The top-level window, and the client area below its menu bar.
QWidget* windowOf(const Form& form);
QWidget* clientAreaOf(const Form& form);
QAction* actionOf(const MenuItem& item);

} // namespace forms::qt
