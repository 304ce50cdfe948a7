/*
 * Picks the platform to start Qt on by probing for a display with a bare xcb connection, which
 * needs no QApplication. A platform named in the environment settles the choice, with a probe only
 * for X; otherwise X is tried, then Wayland. Every result that cannot start has already been
 * reported on standard error, so a caller need not print anything more.
 */
#include "forms/qt/DisplayCheck.h"

#include <QLibraryInfo>
#include <QString>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace forms::qt {
namespace {

// Unset and empty variables both give an empty view. The view points into the environment itself,
// so it must not outlive a change to that variable.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platform the user named: QT_QPA_PLATFORM holds a list separated by ';', tried in order,
// each with options after a ':'.
std::string_view namedPlatform() {
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    // "wayland;xcb" gives "wayland"; without a separator, find_first_of returns npos and the whole
    // value is kept.
    return platform.substr(0, platform.find_first_of(";:"));
}

bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns a connection object even on failure, and that object must be released
    // too.
    xcb_disconnect(connection);
    return connected;
}

bool waylandPluginInstalled() {
    const std::filesystem::path platforms =
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
        "platforms";
    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platforms, error))
        if (entry.path().filename().string().starts_with("libqwayland"))
            return true;
    return false;
}

void reportNoXDisplay() {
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
}

} // namespace

PlatformChoice choosePlatformOrReport() {
    const std::string_view named = namedPlatform();
    if (!named.empty()) {
        // The user's choice is Qt's to start; only X is checked beforehand.
        if (named == "xcb" && !xServerAnswers()) {
            reportNoXDisplay();
            return {};
        }
        // The platform stays empty so that Qt reads the variable itself, with its full list and
        // options.
        return {true, {}};
    }
    if (xServerAnswers())
        return {true, "xcb"};
    if (!environment("WAYLAND_DISPLAY").empty() && waylandPluginInstalled())
        return {true, "wayland"};
    reportNoXDisplay();
    return {};
}

} // namespace forms::qt
