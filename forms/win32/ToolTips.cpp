#include "forms/win32/ToolTips.h"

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
    // Made at the first tool, so that a form without tooltips has no tooltip window.
    if (!tooltip_)
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
}

void ToolTips::addWindow(HWND control, const wchar_t* text) {
    if (!text || !*text)
        return;
    createControl();
    TTTOOLINFOW info = toolInfo(form_);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

UINT ToolTips::addBox(const RECT& box, const wchar_t* text) {
    if (!text || !*text)
        return 0;
    createControl();
    TTTOOLINFOW info = toolInfo(form_);
    info.uFlags = TTF_SUBCLASS;
    info.uId = nextTool_++;
    info.rect = box;
    info.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    return info.uId;
}

void ToolTips::moveBox(UINT tool, const RECT& box) {
    if (!tooltip_ || !tool)
        return;
    TTTOOLINFOW info = toolInfo(form_);
    info.uId = tool;
    info.rect = box;
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace forms::win32
