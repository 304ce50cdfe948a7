#pragma once

#include "Control.h"
#include "Event.h"
#include "MouseInput.h"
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

// A command button. It raises MouseDown and MouseUp for every mouse button, each press followed
// by its release on the same button wherever the pointer goes, and a release only for a button
// that went down on it; Click comes from the left button, Space, and Enter while it has the
// focus; a default button also clicks on Enter and a cancel button on Esc anywhere in its form.
class CommandButton final : public Control {
public:
    CommandButton(Form& form, const CommandButtonDesign& design);

    MouseEvent MouseDown;
    MouseEvent MouseUp;
    ClickEvent Click;

    bool isDefault() const { return design_.Default; }
    bool isCancel() const { return design_.Cancel; }
    int tabIndex() const override { return design_.TabIndex; }
    bool takesFocus() const override { return true; }
    const CommandButtonDesign& design() const { return design_; }

    // Clicks the button as a key would: the pressed look, then Click.
    void press();

    // What a back end reports: a mouse button went down or up on this button (a release
    // wherever the pointer is, while the window system routes the mouse to the button), and a
    // click by the left button, by Space or by press().
    void mousePressed(const MouseInput& input);
    void mouseReleased(const MouseInput& input);
    void clicked();

    // Which mouse buttons went down on this button and are not yet up (MouseButtonCode flags).
    int heldButtons() const { return heldButtons_; }

private:
    NativeControl* createNative(NativeForm& form) override;
    void resetState() override { heldButtons_ = 0; }

    CommandButtonDesign design_;
    int heldButtons_ = 0;
};

} // namespace forms
