#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace forms::win32 {

// A form's tooltips: one tooltip control of the common controls, with a tool for each
// command button that has a tooltip text and one for each box of a windowless control that
// has one. Tools of boxes are added front first, and the control shows the first tool under
// the pointer, so the front control's text wins. The tools are kept here until the control is
// made (createControl), which the form does once its first frame is painted: the common
// controls are loaded then, not before the window can show.
class ToolTips {
public:
    ToolTips() = default;
    ~ToolTips();
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // The form window whose tools these are; before the first tool.
    void belongTo(HWND form) { form_ = form; }

    void addWindow(HWND control, const wchar_t* text);
    // Returns the tool's number, for moveBox.
    UINT addBox(const RECT& box, const wchar_t* text);
    // A hidden control's box is empty, so that what lies beneath it gives the tooltip.
    void moveBox(UINT tool, const RECT& box);

    // Makes the tooltip control, if there is any tool, and gives it the tools added so far;
    // those added later go to it at once.
    void createControl();

    HWND hwnd() const { return tooltip_; }

private:
    struct Tool {
        // The command button's window, or none for a box.
        HWND control;
        UINT number;
        RECT box;
        std::wstring text;
    };

    void toolAdded();
    void addToControl(const Tool& tool) const;

    HWND form_ = nullptr;
    HWND tooltip_ = nullptr;
    bool controlWanted_ = false;
    std::vector<Tool> tools_;
    UINT nextTool_ = 1;
};

} // namespace forms::win32
