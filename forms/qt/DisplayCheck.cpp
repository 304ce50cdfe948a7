#include "forms/qt/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace forms::qt {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether Qt is going to use X. QT_QPA_PLATFORM names the platform (a list separated by ';' is
// tried in order, options follow a ':'); with none named, Qt uses X on this system, though in a
// Wayland session (WAYLAND_DISPLAY set) it may choose Wayland, so the check keeps out of it.
bool platformIsX() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (platform.empty())
        return environment("WAYLAND_DISPLAY").empty();
    return platform.substr(0, platform.find_first_of(";:")) == "xcb";
}

bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

bool displayReachableOrReported() {
    if (!platformIsX() || xServerAnswers())
        return true;
    const std::string_view display = environment("DISPLAY");
    if (display.empty())
        std::fputs("kelmoran: не удалось подключиться к дисплею X: переменная DISPLAY не задана "
                   "(cannot connect to the X display: DISPLAY is not set)\n",
                   stderr);
    else
        std::fprintf(stderr,
                     "kelmoran: не удалось подключиться к дисплею X \"%.*s\" "
                     "(cannot connect to the X display \"%.*s\")\n",
                     int(display.size()), display.data(), int(display.size()), display.data());
    return false;
}

} // namespace forms::qt
