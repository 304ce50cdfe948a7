#pragma once

#include "forms/Backend.h"
#include "forms/win32/FrameStyle.h"
#include "forms/win32/LabelMouse.h"
#include "forms/win32/ToolTips.h"
#include "forms/win32/WindowObject.h"

#include <memory>
#include <vector>

namespace forms {
class Control;
}

namespace forms::win32 {

class ButtonControl;
class PaintedControl;
class RuntimeWindow;

// A loaded form on Windows: a top-level window of the designed client size below its menu bar.
// Command buttons are BUTTON windows inside it; labels, images and lines are windowless, and
// the window paints them, back to front, in one double-buffered pass. It hit-tests the labels
// for the mouse and shows their cursor, answers Enter and Esc (which the message loop's dialog
// handling turns into IDOK and IDCANCEL) through the core's key rule, reports menu choices
// and the close box, and keeps the focus on its button across activations.
class FormWindow final : public NativeForm, private WindowObject {
public:
    FormWindow(Form& form, RuntimeWindow& runtime);
    ~FormWindow() override;

    NativeControl* addCommandButton(CommandButton& button) override;
    NativeControl* addLabel(Label& label) override;
    NativeControl* addImage(Image& image) override;
    NativeControl* addLine(Line& line) override;
    void addMenuItem(MenuItem& item) override;

    void showFirstTime(const std::vector<NativeControl*>& tabOrder) override;
    void bringToFront() override;
    WindowHandle handle() const override;
    void dispose(std::unique_ptr<NativeForm> self) override;

    HWND window() const { return hwnd(); }
    HWND toolTipWindow() const { return tips_.hwnd(); }
    // Whether the window is a form's, for the message loop's keyboard handling.
    static bool isFormWindow(HWND window);

private:
    static ATOM windowClass();
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC target, const RECT& area) const;
    void command(WPARAM wParam, LPARAM lParam);
    void activated(bool active);
    const Control* focusedControl() const;
    NativeControl* addPainted(std::unique_ptr<PaintedControl> control, const char16_t* toolTip);

    Form& form_;
    RuntimeWindow& runtime_;
    FrameStyle frame_;
    HMENU menu_ = nullptr;
    std::vector<MenuItem*> menuItems_;
    std::vector<std::unique_ptr<ButtonControl>> buttons_;
    // Front first, as the core adds them.
    std::vector<std::unique_ptr<PaintedControl>> painted_;
    ToolTips tips_;
    LabelMouse labelMouse_;
    HBITMAP picture_ = nullptr;
    // The control that has the focus while the window is active, and gets it back.
    HWND focus_ = nullptr;
    bool shown_ = false;
    bool toolTipsRequested_ = false;
    bool disposed_ = false;
};

} // namespace forms::win32
