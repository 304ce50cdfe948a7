#pragma once

#include "Control.h"

namespace forms {

struct ImageDesign {
    const char* Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    const char* Picture = nullptr; // asset name of a bitmap
    const char16_t* ToolTipText = u"";
    bool Visible = true;
};

// An image: its bitmap at the bitmap's own size from its top-left corner, no border, no
// stretching. It never takes the focus and handles no event.
class Image final : public Control {
public:
    Image(Form& form, const ImageDesign& design);

    // The visibility operation: shows or hides the image at once, uncovering what lies beneath.
    void setVisible(bool visible);
    bool isVisible() const;

    const ImageDesign& design() const { return design_; }

private:
    NativeControl* createNative(NativeForm& form) override;
    void resetState() override { visible_ = design_.Visible; }

    ImageDesign design_;
    bool visible_ = true;
};

} // namespace forms
