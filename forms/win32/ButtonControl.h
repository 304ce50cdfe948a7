#pragma once

#include "forms/Backend.h"

#include <windows.h>

namespace forms {
class CommandButton;
}

namespace forms::win32 {

// A command button's native part: a system BUTTON window, subclassed so that every mouse
// button's press and release reaches the core, the release wherever the pointer is by then.
// The BUTTON takes the mouse for the left button only; the subclass takes it for the others and
// keeps it while any button is still held. The left button's face and its click stay the
// system's own (BN_CLICKED reaches the form, which reports it). The subclass is USER32's own
// (a window procedure of ours in front of the BUTTON's), so the program needs no COMCTL32 for it.
class ButtonControl final : public NativeControl {
public:
    ButtonControl(CommandButton& control, HWND parent, int id);
    ~ButtonControl() override;

    void setVisible(bool visible) override;
    void setFocus() override;
    void animateClick() override;

    // From now on the button reports nothing: its control has gone or is going.
    void detach() { detached_ = true; }

    HWND hwnd() const { return hwnd_; }
    CommandButton& control() const { return control_; }

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT buttonProcedure(UINT message, WPARAM wParam, LPARAM lParam);

    CommandButton& control_;
    HWND hwnd_ = nullptr;
    bool detached_ = false;
};

} // namespace forms::win32
