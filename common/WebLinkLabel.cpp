#include "WebLinkLabel.h"

#include "WebSite.h"

forms::LabelDesign webLinkLabelDesign(int left, int top, int width, int height, int tabIndex) {
    return {
        .Name = "lblWebSite",
        .Left = left,
        .Top = top,
        .Width = width,
        .Height = height,
        .TabIndex = tabIndex,
        .Caption = WebSite::Address,
        .BackColor = 0x00FFFFFF,
        .ForeColor = 0x00FF0000,
        .Font = {.Name = u"MS Sans Serif", .Size = 8.25, .Weight = 700, .Charset = 204},
        .MousePointer = forms::CustomPointer,
        .MouseIcon = "link.cur",
        .ToolTipText = u"Сайт Vorduna",
    };
}
