#pragma once

#include "Control.h"
#include "Event.h"
#include "MouseInput.h"
#include "Units.h"

#include <cstdint>

namespace forms {

// MousePointer 99: the label shows its MouseIcon while the pointer is over it.
constexpr int CustomPointer = 99;

struct LabelDesign {
    const char* Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int TabIndex = 0;
    const char16_t* Caption = u"";
    std::uint32_t BackColor = SystemButtonFace;
    std::uint32_t ForeColor = SystemButtonText;
    FontDesign Font = {};
    int MousePointer = 0;
    const char* MouseIcon = nullptr; // asset name of a cursor
    const char16_t* ToolTipText = u"";
};

// A label: text on an opaque background, left-aligned and wrapped at word boundaries within its
// fixed box. It never takes the focus. Click comes from a press and a release of the left button
// inside it; the second press of a double click starts no second Click.
class Label final : public Control {
public:
    Label(Form& form, const LabelDesign& design);

    ClickEvent Click;

    int tabIndex() const override { return design_.TabIndex; }
    const LabelDesign& design() const { return design_; }

    // What a back end reports: a mouse button went down on the label, or up after going down
    // on it, with the place relative to the label's top left corner.
    void mousePressed(const MouseInput& input);
    void mouseReleased(const MouseInput& input);

private:
    NativeControl* createNative(NativeForm& form) override;
    void resetState() override { pressed_ = false; }
    bool contains(double x, double y) const;

    LabelDesign design_;
    bool pressed_ = false;
};

} // namespace forms
