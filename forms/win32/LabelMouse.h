#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace forms::win32 {

class PaintedControl;
class PaintedLabel;

// The mouse on a form's windowless labels: which label a button goes down on (the front visible
// one under the pointer), the release that belongs to it wherever the pointer is by then (the
// form keeps the mouse while a button is held), the place relative to the label, and the label's
// own pointer over exactly its box.
class LabelMouse {
public:
    // The form's windowless controls, front first.
    explicit LabelMouse(const std::vector<std::unique_ptr<PaintedControl>>& painted)
        : painted_(painted) {}

    // The form window that gets the mouse messages; before the first of them.
    void belongTo(HWND form) { form_ = form; }

    // A mouse button's message on the form's own client area.
    void buttonMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_SETCURSOR: whether a label's pointer was set.
    bool setCursor(WPARAM wParam, LPARAM lParam) const;
    // The mouse went to another window: no release will come back.
    void captureLost() { pressed_ = nullptr; }

private:
    PaintedLabel* labelAt(POINT point) const;

    const std::vector<std::unique_ptr<PaintedControl>>& painted_;
    HWND form_ = nullptr;
    PaintedLabel* pressed_ = nullptr;
};

} // namespace forms::win32
