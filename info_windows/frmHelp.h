#pragma once

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Image.h"

// The explanation window: one picture of text that says what the main window demonstrates,
// and a button that closes the window. The window manager chooses its place.
class frmHelp final : public forms::Form {
public:
    frmHelp();

    forms::CommandButton cmdExit;
    forms::Image Image1;

private:
    void cmdExit_Click();
};
