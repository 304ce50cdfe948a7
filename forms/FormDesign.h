#pragma once

#include "Units.h"

#include <cstdint>

namespace forms {

enum FormBorder { BorderNone = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum StartUp { StartUpManual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

// A form's designed properties, in the designer's units: twips and 0x00BBGGRR colours.
// A form lists only what it changes from these defaults; members keep one fixed order, so a
// form's designated initialisers follow it.
struct FormDesign {
    const char16_t* Caption = u"";
    std::uint32_t BackColor = SystemButtonFace;
    int ScaleMode = 1;             // stored for the record; every place is in twips
    const char* Picture = nullptr; // asset name of a background picture, drawn at (0, 0)
    FormBorder BorderStyle = Sizable;
    const char* Icon = nullptr; // asset name of the window's icon
    bool ControlBox = true;
    bool MaxButton = true;
    bool MinButton = true;
    int ClientLeft = 0; // where a manually placed form's client area opens
    int ClientTop = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    StartUp StartUpPosition = StartUpManual;
    bool ShowInTaskbar = true;
};

} // namespace forms
