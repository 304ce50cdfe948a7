#pragma once

#include <cstdint>

class RegistryValueReader;

// The About window's starter of the Windows system-information tool, which it finds through two
// registry values; where it finds none or cannot start the one it found, it tells the user that
// system information is unavailable.
class SystemInformationLauncher {
public:
    explicit SystemInformationLauncher(RegistryValueReader& reader);

    // Starts the tool named by the first value, or else the MSINFO32.EXE in the folder that the
    // second value names, or shows the one message, owned by the window ownerWindow (the About
    // window's hWnd). No error leaves it.
    void StartSysInfo(std::uintptr_t ownerWindow);

private:
    RegistryValueReader& reader_;
};
