#pragma once

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MenuItem.h"

#include <cstdint>
#include <memory>

class frmHelp;
class frmAbout;

// The main window and the one demonstration: a circuit that carries one bit. While a mouse
// button is held on the switch button the window shows state 1 (the key pressed, the lamp lit,
// the receiver showing 1, the character smiling); otherwise state 0. No variable holds the
// state: it is the visibility of the two state-1 pictures, which lie exactly over their
// state-0 twins.
class frmMain final : public forms::Form {
public:
    frmMain();
    ~frmMain() override;

    // Opens an address in the default web browser, with this window as the parent window.
    void RunBrowser(forms::String& strURL, std::int16_t& iWindowStyle);

    // The controls, front first.
    forms::CommandButton cmdPush;
    forms::Label lblWebSite;
    forms::Image imgTransm1;
    forms::Image imgTransm0;
    forms::Image imgMasya1;
    forms::Image imgMasya0;

    forms::MenuItem mnuHelp;
    forms::MenuItem mnuAbaut;

    // The one instance of each of the other windows, created at the first choice of its entry.
    frmHelp* helpWindow() const { return frmHelp_.get(); }
    frmAbout* aboutWindow() const { return frmAbout_.get(); }

private:
    void Form_Load();
    void cmdPush_MouseDown(int Button, int Shift, float X, float Y);
    void cmdPush_MouseUp(int Button, int Shift, float X, float Y);
    void lblWebSite_Click();
    void mnuHelp_Click();
    void mnuAbaut_Click();

    std::unique_ptr<frmHelp> frmHelp_;
    std::unique_ptr<frmAbout> frmAbout_;
};
