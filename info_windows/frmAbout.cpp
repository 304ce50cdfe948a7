#include "frmAbout.h"

#include "common/BrowserLauncher.h"
#include "common/WebLinkLabel.h"
#include "common/WebSite.h"
#include "platform/text/AnsiText.h"

#include <string>

using namespace forms;

frmAbout::frmAbout(platform::RegistryStore& registry)
    : Form({
          .Caption = u"О программе",
          .BackColor = 0x00FFFFFF,
          .ScaleMode = 0, // a user scale that nothing reads; places below are in twips
          .Picture = "about.bmp",
          .BorderStyle = FixedDialog,
          .Icon = "kelmoran.ico",
          .MaxButton = false,
          .MinButton = false,
          .ClientLeft = 2340,
          .ClientTop = 1935,
          .ClientWidth = 5895,
          .ClientHeight = 4830,
          .ShowInTaskbar = false,
      }),
      cmdOK(*this, {.Name = "cmdOK",
                    .Left = 4500,
                    .Top = 3840,
                    .Width = 1260,
                    .Height = 345,
                    .TabIndex = 0,
                    .Caption = u"OK",
                    .Default = true,
                    .Cancel = true}),
      lblWebSite(*this, webLinkLabelDesign(3480, 4440, 2535, 375, 3)),
      Label1(*this, {.Name = "Label1",
                     .Left = 120,
                     .Top = 4440,
                     .Width = 2895,
                     .Height = 255,
                     .TabIndex = 2,
                     .Caption = u"Для школьников и абитуриентов.",
                     .BackColor = 0x00FFFFFF}),
      Line1_1(*this, {.Name = "Line1",
                      .Index = 1,
                      .X1 = 120,
                      .Y1 = 3600,
                      .X2 = 5760,
                      .Y2 = 3600,
                      .BorderColor = 0x00808080,
                      .BorderStyle = 6}),
      Line1_0(*this, {.Name = "Line1",
                      .Index = 0,
                      .X1 = 120,
                      .Y1 = 3600,
                      .X2 = 5789,
                      .Y2 = 3600,
                      .BorderColor = 0x00FFFFFF,
                      .BorderWidth = 2}),
      lblDisclaimer(*this,
                    {.Name = "lblDisclaimer",
                     .Left = 120,
                     .Top = 3765,
                     .Width = 3870,
                     .Height = 585,
                     .TabIndex = 1,
                     .Caption = u"Назначение программы - наглядная иллюстрация принципа Kelmoran "
                                u"на расстояние. ",
                     .BackColor = 0x00FFFFFF,
                     .ForeColor = 0x00000000}),
      registryReader_(registry), sysInfoLauncher_(registryReader_) {
    cmdOK.Click.bind(this, &frmAbout::cmdOK_Click);
    lblWebSite.Click.bind(this, &frmAbout::lblWebSite_Click);
}

void frmAbout::cmdOK_Click() {
    Unload();
}

void frmAbout::RunBrowser(forms::String& strURL, std::int16_t& iWindowStyle) {
    runBrowser(*this, strURL, iWindowStyle);
}

void frmAbout::lblWebSite_Click() {
    std::int16_t windowStyle = 1; // a normal window
    forms::String url = WebSite::addressCopy();
    RunBrowser(url, windowStyle);
}

void frmAbout::StartSysInfo() {
    sysInfoLauncher_.StartSysInfo(hWnd());
}

bool frmAbout::GetKeyValue(std::int32_t& KeyRoot, forms::String& KeyName, forms::String& SubKeyRef,
                           forms::String& KeyVal) {
    // The names travel to the registry as copies in the ANSI code page, and each variable gets
    // its copy back after the call, as every text handed to a Windows-style routine does. KeyVal
    // is the reader's own: it changes only where the reader delivers into it, so a text that the
    // code page cannot hold survives a call that leaves it as it was.
    std::string ansiKeyName = platform::toAnsi(KeyName);
    std::string ansiValueName = platform::toAnsi(SubKeyRef);
    const std::string ansiKeyValBefore = platform::toAnsi(KeyVal);
    std::string ansiKeyVal = ansiKeyValBefore;
    const auto copyBack = [&] {
        KeyName = platform::fromAnsi(ansiKeyName);
        SubKeyRef = platform::fromAnsi(ansiValueName);
        if (ansiKeyVal != ansiKeyValBefore)
            KeyVal = platform::fromAnsi(ansiKeyVal);
    };
    try {
        const bool read =
            registryReader_.GetKeyValue(KeyRoot, ansiKeyName, ansiValueName, ansiKeyVal);
        copyBack();
        return read;
    } catch (...) {
        copyBack();
        throw;
    }
}
