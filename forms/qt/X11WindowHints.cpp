/*
 * Adds the skip-taskbar state to a window's X11 properties over Qt's own xcb connection, and
 * leaves the window alone when a step before that fails.
 */
#include "forms/qt/X11WindowHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace forms::qt {
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    // The 0 has the server create a missing atom, so XCB_ATOM_NONE from here means the request
    // failed.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // xcb allocates the reply with malloc and leaves it to the caller to free.
    std::free(reply);
    return atom;
}

} // namespace

void markSkipTaskbar(QWidget* window) {
    // Only on the xcb platform is the window's id an X window. The offscreen platform also
    // offers the X11 interface, but with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // winId() creates the native window if there is none yet, so the property can be set before
    // mapping.
    const auto nativeWindow = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Appending keeps states already in the list.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, nativeWindow, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(connection);
}

} // namespace forms::qt
