#pragma once

#include "RegistryValueReader.h"
#include "SystemInformationLauncher.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/SystemRegistry.h"

#include <cstdint>

// The About window: the makers' logos with their names, for whom the program is made and what
// it is for, and a web link to the makers' site. It opens at its designed place every time and
// has no taskbar button. Enter and Esc close it, as its one button is both default and cancel.
class frmAbout final : public forms::Form {
public:
    // The registry is the platform's own unless a test gives one that holds what it needs.
    explicit frmAbout(platform::RegistryStore& registry = platform::systemRegistry());

    // Starts the system-information tool that the registry names, or tells the user, in a box
    // owned by this window, that system information is unavailable. No control of the window
    // calls it.
    void StartSysInfo();
    // Reads one registry value as text (see RegistryValueReader). The names pass to the registry
    // as copies in the ANSI code page and come back as those copies; a text value is read in that
    // code page.
    bool GetKeyValue(std::int32_t& KeyRoot, forms::String& KeyName, forms::String& SubKeyRef,
                     forms::String& KeyVal);

    // Opens an address in the default web browser, with this window as the parent window.
    void RunBrowser(forms::String& strURL, std::int16_t& iWindowStyle);

    // The controls, front first. Line1 is a control array of two lines: index 1, grey, lies in
    // front of index 0, white.
    forms::CommandButton cmdOK;
    forms::Label lblWebSite;
    forms::Label Label1;
    forms::Line Line1_1;
    forms::Line Line1_0;
    forms::Label lblDisclaimer;

    forms::Line& Line1(int index) { return index == 0 ? Line1_0 : Line1_1; }

private:
    void cmdOK_Click();
    void lblWebSite_Click();

    RegistryValueReader registryReader_;
    SystemInformationLauncher sysInfoLauncher_;
};
