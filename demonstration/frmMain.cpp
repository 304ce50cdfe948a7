#include "frmMain.h"

#include "common/BrowserLauncher.h"
#include "common/WebLinkLabel.h"
#include "common/WebSite.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

using namespace forms;

frmMain::frmMain()
    : Form({
          .Caption = u"Kelmoran",
          .BackColor = 0x00FFFFFF,
          .ScaleMode = 1,
          .BorderStyle = FixedSingle,
          .Icon = "kelmoran.ico",
          .MaxButton = false,
          .ClientWidth = 8475,
          .ClientHeight = 5310,
          .StartUpPosition = CenterScreen,
      }),
      cmdPush(*this, {.Name = "cmdPush",
                      .Left = 240,
                      .Top = 4680,
                      .Width = 2175,
                      .Height = 375,
                      .TabIndex = 0,
                      .Caption = u"Замкнуть рубильник",
                      .ToolTipText = u"Нажать для передачи \"1\"",
                      .Style = 1}),
      lblWebSite(*this, webLinkLabelDesign(6000, 4900, 2535, 375, 1)),
      imgTransm1(*this, {.Name = "imgTransm1",
                         .Left = 240,
                         .Top = 240,
                         .Width = 5730,
                         .Height = 3975,
                         .Picture = "transm1.bmp"}),
      imgTransm0(*this, {.Name = "imgTransm0",
                         .Left = 240,
                         .Top = 240,
                         .Width = 5730,
                         .Height = 3975,
                         .Picture = "transm0.bmp"}),
      imgMasya1(*this, {.Name = "imgMasya1",
                        .Left = 6000,
                        .Top = 600,
                        .Width = 2550,
                        .Height = 2025,
                        .Picture = "masya1.bmp",
                        .ToolTipText = u"Масяня"}),
      imgMasya0(*this, {.Name = "imgMasya0",
                        .Left = 6000,
                        .Top = 600,
                        .Width = 2550,
                        .Height = 2025,
                        .Picture = "masya0.bmp",
                        .ToolTipText = u"Масяня"}),
      mnuHelp(*this, {.Name = "mnuHelp", .Caption = u"&Пояснения..."}),
      mnuAbaut(*this, {.Name = "mnuAbaut", .Caption = u"&О программе..."}) {
    Load.bind(this, &frmMain::Form_Load);
    cmdPush.MouseDown.bind(this, &frmMain::cmdPush_MouseDown);
    cmdPush.MouseUp.bind(this, &frmMain::cmdPush_MouseUp);
    lblWebSite.Click.bind(this, &frmMain::lblWebSite_Click);
    mnuHelp.Click.bind(this, &frmMain::mnuHelp_Click);
    mnuAbaut.Click.bind(this, &frmMain::mnuAbaut_Click);
}

frmMain::~frmMain() = default;

// Both state-1 pictures are designed visible; hiding them opens the window in state 0.
void frmMain::Form_Load() {
    imgMasya1.setVisible(false);
    imgTransm1.setVisible(false);
}

// Any mouse button shows state 1; the arguments do not matter. Neither change repaints on its
// own, so both pictures change on the screen in the same frame.
void frmMain::cmdPush_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    imgMasya1.setVisible(true);
    imgTransm1.setVisible(true);
}

void frmMain::cmdPush_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    imgMasya1.setVisible(false);
    imgTransm1.setVisible(false);
}

void frmMain::RunBrowser(forms::String& strURL, std::int16_t& iWindowStyle) {
    runBrowser(*this, strURL, iWindowStyle);
}

void frmMain::lblWebSite_Click() {
    std::int16_t windowStyle = 1; // a normal window
    forms::String url = WebSite::addressCopy();
    RunBrowser(url, windowStyle);
}

void frmMain::mnuHelp_Click() {
    if (!frmHelp_)
        frmHelp_ = std::make_unique<frmHelp>();
    frmHelp_->Show(0);
}

void frmMain::mnuAbaut_Click() {
    if (!frmAbout_)
        frmAbout_ = std::make_unique<frmAbout>();
    frmAbout_->Show(0);
}
