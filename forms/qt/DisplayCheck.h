#pragma once

#include <string>

namespace forms::qt {

// The platform Qt is to start on. Where the user names none (QT_QPA_PLATFORM unset or empty),
// Kelmoran prefers X whenever an X server answers at DISPLAY, also in a Wayland session (through
// XWayland): only there can a program place its windows where they are designed and keep a
// window off the taskbar. Without an X server it takes Wayland, where Qt's Wayland plugin is
// installed and a Wayland display is named. Where it can use neither, or the user named X and
// no X server answers, it says so in one line on standard error: Qt's X11 platform would end the
// program with an abort and a core dump.
struct PlatformChoice {
    bool canStart = false;
    // The platform to give Qt, or empty for the one the user named.
    std::string platform;
};
PlatformChoice choosePlatformOrReport();

} // namespace forms::qt
