#pragma once

#include "Control.h"
#include "Event.h"
#include "Units.h"

namespace forms {

struct CommandButtonDesign {
    const char* Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int TabIndex = 0;
    const char16_t* Caption = u"";
    const char16_t* ToolTipText = u"";
    int Style = 0; // 0 standard, 1 graphical: with no picture both show the caption on a plain face
    bool Default = false;
    bool Cancel = false;
    FontDesign Font = {};
};

// A command button. Unlike a plain Qt push button it raises MouseDown and MouseUp for every
// mouse button, each press followed by its release on the same button wherever the pointer
// goes; Click comes from the left button, Space, and Enter while it has the focus; a default
// button also clicks on Enter and a cancel button on Esc anywhere in its form.
class CommandButton final : public Control {
public:
    CommandButton(Form& form, const CommandButtonDesign& design);

    MouseEvent MouseDown;
    MouseEvent MouseUp;
    ClickEvent Click;

    bool isDefault() const { return design_.Default; }
    bool isCancel() const { return design_.Cancel; }
    int tabIndex() const override { return design_.TabIndex; }
    const CommandButtonDesign& design() const { return design_; }

    // Clicks the button as a key would: the pressed look, then Click.
    void press();

private:
    QWidget* createWidget(QWidget* clientArea) override;

    CommandButtonDesign design_;
};

} // namespace forms
