// Reads from the X server at DISPLAY what a window manager and the pointer show of a program's
// windows, for the desktop tests of the Windows program under Wine:
//   x11_probe cursor          the cursor shown now (XFixes GetCursorImage)
//   x11_probe icon WINDOW     the window's icons (_NET_WM_ICON)
// Each image is printed as a line "WIDTH HEIGHT XHOT YHOT" (the icon's hot spot is 0 0), then
// one line per pixel, row by row: "#RRGGBBAA", with every fully transparent pixel as #00000000,
// so that images compare line by line whatever colour their transparent pixels carry.
//
// XFixes has no development files installed here, so its two requests are sent through xcb's
// generic request interface.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_extension_t xfixesExtension = {"XFIXES", 0};

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

void printPixel(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0)
        argb = 0;
    std::printf("#%02X%02X%02X%02X\n", (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF,
                argb >> 24);
}

// Sends an XFixes request of the given minor opcode and body (the four header bytes included,
// which xcb fills in) and waits for its reply.
Reply<std::uint8_t> xfixesRequest(xcb_connection_t* x, std::uint8_t minor, void* request,
                                  std::size_t size) {
    const xcb_protocol_request_t kind = {1, &xfixesExtension, minor, 0};
    iovec parts[3];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    const unsigned sequence = xcb_send_request(x, 0, parts + 2, &kind);
    xcb_generic_error_t* error = nullptr;
    Reply<std::uint8_t> reply(static_cast<std::uint8_t*>(xcb_wait_for_reply(x, sequence, &error)));
    std::free(error);
    return reply;
}

int cursor(xcb_connection_t* x) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x, &xfixesExtension);
    if (!extension || !extension->present) {
        std::fprintf(stderr, "the X server has no XFIXES extension\n");
        return 1;
    }
    // The server answers XFixes requests only after the client has told its version.
    struct {
        std::uint8_t major, minor;
        std::uint16_t length;
        std::uint32_t clientMajor, clientMinor;
    } version = {0, 0, 0, 4, 0};
    if (!xfixesRequest(x, 0, &version, sizeof version)) {
        std::fprintf(stderr, "XFixesQueryVersion failed\n");
        return 1;
    }
    struct {
        std::uint8_t major, minor;
        std::uint16_t length;
    } request = {0, 0, 0};
    const Reply<std::uint8_t> reply = xfixesRequest(x, 4, &request, sizeof request);
    if (!reply) {
        std::fprintf(stderr, "XFixesGetCursorImage failed\n");
        return 1;
    }
    // The reply: type, pad, sequence, length, x, y, width, height, xhot, yhot, serial, 8 bytes
    // of padding, then width * height ARGB words.
    const auto field16 = [&reply](int offset) {
        std::uint16_t value;
        std::memcpy(&value, reply.get() + offset, 2);
        return value;
    };
    const unsigned width = field16(12), height = field16(14);
    std::printf("%u %u %u %u\n", width, height, field16(16), field16(18));
    for (unsigned i = 0; i < width * height; ++i) {
        std::uint32_t argb;
        std::memcpy(&argb, reply.get() + 32 + 4 * i, 4);
        printPixel(argb);
    }
    return 0;
}

int icon(xcb_connection_t* x, xcb_window_t window) {
    const char name[] = "_NET_WM_ICON";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr));
    if (!atom || !atom->atom) {
        std::fprintf(stderr, "no _NET_WM_ICON atom\n");
        return 1;
    }
    const Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1u << 20), nullptr));
    if (!property || property->format != 32 || property->bytes_after != 0) {
        std::fprintf(stderr, "the window has no readable _NET_WM_ICON\n");
        return 1;
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    const std::size_t count = property->value_len;
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::uint32_t width = words[at], height = words[at + 1];
        at += 2;
        if (count - at < std::size_t(width) * height) {
            std::fprintf(stderr, "_NET_WM_ICON ends inside an image\n");
            return 1;
        }
        std::printf("%u %u 0 0\n", width, height);
        for (std::size_t i = 0; i < std::size_t(width) * height; ++i)
            printPixel(words[at + i]);
        at += std::size_t(width) * height;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command != "cursor" && !(command == "icon" && argc > 2)) {
        std::fprintf(stderr, "usage: %s cursor | icon WINDOW\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const int status = command == "cursor"
                           ? cursor(x)
                           : icon(x, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    xcb_disconnect(x);
    return status;
}
