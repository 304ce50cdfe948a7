/*
 * Reads a window's pixels and fakes pointer input with plain xcb requests on the connection that
 * Qt itself holds open. The pixel read and the coordinate query block until the server has
 * replied, while fake input is only queued, so a caller follows a batch of moves and clicks with
 * flush() to have it sent at once.
 */
#include "XServer.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace xserver {
namespace {

// Null when Qt runs on a platform other than X11.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The position counts for motion events only, so the button calls leave it at its default.
// XCB_CURRENT_TIME is zero here: no delay.
void fakeInput(std::uint8_t type, std::uint8_t detail, QPoint at = {}) {
    xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME, rootWindow(),
                        static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
}

} // namespace

QImage windowPixels(const QWindow& window) {
    xcb_connection_t* x = connection();
    if (!x)
        return {};
    const QSize size = window.size();
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        x, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window.winId()), 0, 0,
        static_cast<std::uint16_t>(size.width()), static_cast<std::uint16_t>(size.height()), ~0u);
    // xcb allocates the reply with malloc and leaves it to the caller to free.
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x, cookie, nullptr), &std::free);
    // Only the 24-bit depth with 32 bits a pixel, which Xvfb and Qt use here, is read.
    const int bytes = reply ? xcb_get_image_data_length(reply.get()) : 0;
    // The length must match exactly because the copy below takes it as its size: a 565 x 373
    // window needs 842980 bytes.
    if (!reply || reply->depth != 24 || bytes != size.width() * size.height() * 4)
        return {};
    QImage image(size, QImage::Format_RGB32);
    std::memcpy(image.bits(), xcb_get_image_data(reply.get()), static_cast<std::size_t>(bytes));
    return image;
}

QPoint onScreen(const QWindow& window, QPoint local) {
    xcb_connection_t* x = connection();
    const xcb_translate_coordinates_cookie_t cookie = xcb_translate_coordinates(
        x, static_cast<xcb_window_t>(window.winId()), rootWindow(),
        static_cast<std::int16_t>(local.x()), static_cast<std::int16_t>(local.y()));
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(x, cookie, nullptr), &std::free);
    // Without a reply, Qt's own idea of the window's position has to do.
    return reply ? QPoint(reply->dst_x, reply->dst_y) : window.mapToGlobal(local);
}

void movePointer(QPoint global) {
    fakeInput(XCB_MOTION_NOTIFY, 0, global);
}

void pressButton(int button) {
    fakeInput(XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button));
}

void releaseButton(int button) {
    fakeInput(XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button));
}

void flush() {
    if (xcb_connection_t* x = connection())
        xcb_flush(x);
}

} // namespace xserver
