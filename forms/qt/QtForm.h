#pragma once

#include "forms/Backend.h"

#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenuBar;
class QVBoxLayout;
class QWidget;

namespace forms::qt {

class FormWindow;
class QtControl;

// A loaded form on Qt: a top-level window holding the menu bar, when the form has entries, above
// a client area of the designed size; each control is a widget in the client area.
class QtForm final : public NativeForm {
public:
    explicit QtForm(Form& form);
    ~QtForm() override;

    NativeControl* addCommandButton(CommandButton& button) override;
    NativeControl* addLabel(Label& label) override;
    NativeControl* addImage(Image& image) override;
    NativeControl* addLine(Line& line) override;
    void addMenuItem(MenuItem& item) override;

    void showFirstTime(const std::vector<NativeControl*>& tabOrder) override;
    void bringToFront() override;
    WindowHandle handle() const override;
    void dispose(std::unique_ptr<NativeForm> self) override;

    QWidget* window() const;
    QWidget* clientArea() const { return clientArea_.data(); }
    QAction* action(const MenuItem& item) const;

private:
    NativeControl* added(QWidget* widget, const char* name);
    void buildWindow();
    void setPendingCursors();

    Form& form_;
    QPointer<FormWindow> window_;
    QPointer<QWidget> clientArea_;
    QPointer<QMenuBar> menuBar_;
    QVBoxLayout* layout_ = nullptr;
    std::vector<std::unique_ptr<QtControl>> controls_;
    std::map<const MenuItem*, QPointer<QAction>> actions_;
    // The controls' own mouse pointers, read from their files at the first show once the window
    // is handed to the window manager: no frame shows a pointer before the window is mapped.
    struct PendingCursor {
        QPointer<QWidget> widget;
        QString file;
    };
    std::vector<PendingCursor> pendingCursors_;
};

} // namespace forms::qt
