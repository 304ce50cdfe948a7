#include "forms/win32/LabelMouse.h"

#include "forms/Label.h"
#include "forms/win32/MouseMessages.h"
#include "forms/win32/PaintedLabel.h"

namespace forms::win32 {

PaintedLabel* LabelMouse::labelAt(POINT point) const {
    for (const auto& control : painted_)
        if (auto* label = dynamic_cast<PaintedLabel*>(control.get());
            label && label->contains(point))
            return label;
    return nullptr;
}

void LabelMouse::buttonMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    MouseMessage mouse;
    if (!readMouseMessage(message, wParam, lParam, mouse))
        return;
    const POINT point{static_cast<LONG>(mouse.input.x), static_cast<LONG>(mouse.input.y)};
    // A press on a label keeps the mouse on the form, so that its release comes back here
    // wherever the pointer is; other buttons pressed meanwhile belong to the same label.
    if (mouse.press && !pressed_) {
        pressed_ = labelAt(point);
        if (pressed_)
            SetCapture(form_);
    }
    // A release with no press on a label goes to the label under the pointer, which ignores it.
    PaintedLabel* const target = pressed_ ? pressed_ : labelAt(point);
    if (target) {
        MouseInput input = mouse.input;
        input.x -= target->box().left;
        input.y -= target->box().top;
        if (mouse.press)
            target->label().mousePressed(input);
        else
            target->label().mouseReleased(input);
    }
    if (!mouse.press && !mouse.heldAfter && pressed_) {
        pressed_ = nullptr;
        if (GetCapture() == form_)
            ReleaseCapture();
    }
}

bool LabelMouse::setCursor(WPARAM wParam, LPARAM lParam) const {
    if (reinterpret_cast<HWND>(wParam) != form_ || LOWORD(lParam) != HTCLIENT)
        return false;
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(form_, &point);
    const PaintedLabel* label = labelAt(point);
    if (!label || !label->cursor())
        return false;
    SetCursor(label->cursor());
    return true;
}

} // namespace forms::win32
