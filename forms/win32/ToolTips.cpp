/*
 * Keeps a record of each tool and passes it on to a tooltip control once there is one. Until
 * createControl is called, adding a tool or moving a box changes just the record, which
 * createControl then hands over whole. Tools added afterwards go through toolAdded. belongTo has
 * to come first, as form_ owns the control and helps to identify its tools.
 */
#include "forms/win32/ToolTips.h"

#include "forms/win32/CommonControls.h"

#include <commctrl.h>

namespace forms::win32 {
namespace {

TTTOOLINFOW toolInfo(HWND form) {
    TTTOOLINFOW info{};
    // The size that every version of the common controls takes, with no manifest asking for
    // version 6.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = form;
    info.hinst = GetModuleHandleW(nullptr);
    return info;
}

} // namespace

ToolTips::~ToolTips() {
    if (tooltip_)
        DestroyWindow(tooltip_);
}

void ToolTips::createControl() {
    controlWanted_ = true;
    // A form without tooltips has no tooltip window.
    if (tooltip_ || tools_.empty() || !loadCommonControls())
        return;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    for (const Tool& tool : tools_)
        addToControl(tool);
}

void ToolTips::addToControl(const Tool& tool) const {
    if (!tooltip_)
        return;
    TTTOOLINFOW info = toolInfo(form_);
    // The control tells tools apart by form and uId: a window's handle here, a box's number below.
    // TTF_SUBCLASS lets it watch the mouse itself, so the form relays no messages.
    if (tool.control) {
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.uId = reinterpret_cast<UINT_PTR>(tool.control);
    } else {
        info.uFlags = TTF_SUBCLASS;
        info.uId = tool.number;
        info.rect = tool.box;
    }
    // The control keeps a copy of the text.
    info.lpszText = const_cast<wchar_t*>(tool.text.c_str());
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

// If createControl found no tools when it was called, the first tool added later makes the
// control; createControl's own loop then adds that tool, so it is not added here as well.
void ToolTips::toolAdded() {
    if (tooltip_)
        addToControl(tools_.back());
    else if (controlWanted_)
        createControl();
}

void ToolTips::addWindow(HWND control, const wchar_t* text) {
    if (!text || !*text)
        return;
    tools_.push_back({control, 0, {}, text});
    toolAdded();
}

UINT ToolTips::addBox(const RECT& box, const wchar_t* text) {
    if (!text || !*text)
        return 0;
    tools_.push_back({nullptr, nextTool_++, box, text});
    toolAdded();
    return tools_.back().number;
}

void ToolTips::moveBox(UINT tool, const RECT& box) {
    // 0 is addBox's answer for a missing text, and numbering starts at 1, so there is no tool to
    // move.
    if (!tool)
        return;
    for (Tool& kept : tools_)
        if (!kept.control && kept.number == tool)
            kept.box = box;
    if (!tooltip_)
        return;
    TTTOOLINFOW info = toolInfo(form_);
    info.uId = tool;
    info.rect = box;
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace forms::win32
