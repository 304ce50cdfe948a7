// Kelmoran.exe's benchmarks under Wine, measured from outside on the X server at DISPLAY (the
// Windows program cannot be instrumented from here): start-up to the first frame with both
// pictures on the screen, against a trivial Win32 window of the same size, and press and release
// to the frame that shows both pictures of the new state. Prints rows of the benchmarks' table.
// Wine's environment (WINEPREFIX and the rest) comes from the caller, bench/run.sh, which keeps
// the prefix's wineserver running, so every start meets a warm server.
//
// usage: kelmoran_wine_bench KELMORAN_EXE BARE_WINDOW_EXE ASSETS_DIR [START-UP RUNS (20)]
//                            [PRESSES (1000)]
//
// The screen is read with GetImage on the root window, as a screenshot reads it: what Xvfb
// shows. Both pictures of the main window are read in one GetImage, so a frame in which one had
// changed and the other not shows as such. Reads follow one another as fast as the server
// answers them; they are samples of the screen, not every frame that Wine drew.
#include "Child.h"
#include "Statistics.h"
#include "Table.h"

#include <QImage>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// An image read from the screen, 24-bit colour in 32-bit words (0x00RRGGBB).
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> data;
    std::uint32_t at(int x, int y) const { return data[std::size_t(y) * w + x] & 0xFFFFFF; }
};

class Display {
public:
    Display() : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_))
            throw std::runtime_error("cannot connect to the X server");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        clientList_ = atom("_NET_CLIENT_LIST");
        name_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
    }
    ~Display() { xcb_disconnect(x_); }

    // The mapped top-level window that the window manager lists with this title, if any.
    std::optional<xcb_window_t> window(const std::string& title) {
        const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list)
            return std::nullopt;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
                x_, xcb_get_property(x_, 0, ids[i], name_, utf8_, 0, 256), nullptr));
            if (!name)
                continue;
            const std::string text(static_cast<const char*>(xcb_get_property_value(name.get())),
                                   std::size_t(xcb_get_property_value_length(name.get())));
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, ids[i]),
                                                nullptr));
            if (text == title && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return ids[i];
        }
        return std::nullopt;
    }

    // The window's place and size on the screen, its frame left out.
    std::optional<Rect> place(xcb_window_t window) {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
        const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            x_, xcb_translate_coordinates(x_, window, root_, 0, 0), nullptr));
        if (!geometry || !origin)
            return std::nullopt;
        return Rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    }

    std::optional<Pixels> screen(const Rect& r) {
        const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            x_,
            xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, std::int16_t(r.x),
                          std::int16_t(r.y), std::uint16_t(r.w), std::uint16_t(r.h), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) != r.w * r.h * 4)
            return std::nullopt;
        Pixels pixels{r.w, r.h, std::vector<std::uint32_t>(std::size_t(r.w) * r.h)};
        std::memcpy(pixels.data.data(), xcb_get_image_data(image.get()), pixels.data.size() * 4);
        return pixels;
    }

    // Asks the window to close, as a window manager's close does.
    void close(xcb_window_t window) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols_;
        event.data.data32[0] = deleteWindow_;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(x_);
    }

    void movePointer(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, x, y); }
    void press(int button) { fake(XCB_BUTTON_PRESS, std::uint8_t(button)); }
    void release(int button) { fake(XCB_BUTTON_RELEASE, std::uint8_t(button)); }

private:
    xcb_atom_t atom(const char* name) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            x_, xcb_intern_atom(x_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    void fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0) {
        xcb_test_fake_input(x_, type, detail, XCB_CURRENT_TIME, root_, std::int16_t(x),
                            std::int16_t(y), 0);
        xcb_flush(x_);
    }

    xcb_connection_t* x_;
    xcb_window_t root_;
    xcb_atom_t clientList_, name_, utf8_, protocols_, deleteWindow_;
};

// Where the main window's picture pairs stand in its X window (menu bar and client area), cut to
// what the client area shows, and what they show in each state.
constexpr int kClientHeight = 354;
struct Pictures {
    QImage transm0, transm1, masya0, masya1;
    int menu = 0;
    Rect both() const { return {16, menu + 16, 565 - 16, 265}; } // both pairs, in one read
};

enum class Shows { Zero, One, Neither };

bool sameAt(const Pixels& shown, int x0, int y0, const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (shown.at(x0 + x, y0 + y) != (picture.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// Reads both pairs from one image of `Pictures::both()`.
std::pair<Shows, Shows> shownStates(const Pixels& both, const Pictures& p) {
    const auto state = [&both](int x, int y, const QImage& zero, const QImage& one) {
        if (sameAt(both, x, y, zero))
            return Shows::Zero;
        if (sameAt(both, x, y, one))
            return Shows::One;
        return Shows::Neither;
    };
    return {state(0, 0, p.transm0, p.transm1), state(384, 24, p.masya0, p.masya1)};
}

struct Started {
    std::unique_ptr<Child> child;
    xcb_window_t window;
    Rect place;
};

// The times from just before the spawn until the window manager lists the program's window,
// mapped, and until the first read of that window that the program's `ready` accepts.
struct StartTimes {
    double mappedMs = NAN;
    double frameMs = NAN;
};

// Starts the program under Wine and takes its start times.
std::optional<StartTimes> startUp(Display& display, const std::string& exe,
                                  const std::string& title,
                                  const std::function<bool(const Pixels&, const Rect&)>& ready,
                                  std::unique_ptr<Started>& started) {
    const Clock::time_point t0 = Clock::now();
    auto child = std::make_unique<Child>("/usr/bin/wine", std::vector<std::string>{exe});
    std::optional<xcb_window_t> window;
    std::optional<Rect> place;
    StartTimes times;
    while (msSince(t0) < 30000) {
        if (!window) {
            if ((window = display.window(title)))
                times.mappedMs = msSince(t0);
            continue;
        }
        if (!place && !(place = display.place(*window)))
            return std::nullopt;
        const std::optional<Pixels> shown = display.screen(*place);
        if (shown && ready(*shown, *place)) {
            times.frameMs = msSince(t0);
            started.reset(new Started{std::move(child), *window, *place});
            return times;
        }
    }
    return std::nullopt;
}

// Closes the program's window and waits until it has ended and its window is gone.
bool stop(Display& display, std::unique_ptr<Started>& started, const std::string& title) {
    if (!started)
        return false;
    display.close(started->window);
    const bool ended = started->child->wait(20s) == 0;
    const Clock::time_point t0 = Clock::now();
    while (display.window(title) && msSince(t0) < 10000)
        std::this_thread::sleep_for(10ms);
    started.reset();
    return ended;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || !std::getenv("DISPLAY") || !std::getenv("WINEPREFIX")) {
        std::fprintf(stderr,
                     "usage: DISPLAY=:N WINEPREFIX=DIR %s KELMORAN_EXE BARE_WINDOW_EXE ASSETS_DIR "
                     "[START-UP RUNS] [PRESSES]\n",
                     argv[0]);
        return 2;
    }
    const std::string kelmoran = argv[1], bare = argv[2], assets = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 20;
    const int presses = argc > 5 ? std::atoi(argv[5]) : 1000;

    Pictures pictures;
    // The character pictures as far as the client area shows them: 165 of their 170 columns.
    const auto load = [&assets](const char* name, int width, int height) {
        return QImage(QString::fromStdString(assets + "/" + name))
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, width, height);
    };
    pictures.transm0 = load("transm0.bmp", 382, 265);
    pictures.transm1 = load("transm1.bmp", 382, 265);
    pictures.masya0 = load("masya0.bmp", 165, 135);
    pictures.masya1 = load("masya1.bmp", 165, 135);
    if (pictures.transm0.isNull() || pictures.masya1.isNull()) {
        std::fprintf(stderr, "cannot read the pictures in %s\n", assets.c_str());
        return 1;
    }

    Display display;
    const auto kelmoranReady = [&pictures](const Pixels& shown, const Rect& place) {
        pictures.menu = place.h - kClientHeight;
        const Rect b = pictures.both();
        if (place.w != 565 || pictures.menu < 0)
            return false;
        Pixels both{b.w, b.h, std::vector<std::uint32_t>(std::size_t(b.w) * b.h)};
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                both.data[std::size_t(y) * b.w + x] = shown.at(b.x + x, b.y + y);
        const auto [circuit, character] = shownStates(both, pictures);
        return circuit == Shows::Zero && character == Shows::Zero;
    };
    const auto bareReady = [](const Pixels& shown, const Rect&) {
        for (const std::uint32_t pixel : shown.data)
            if ((pixel & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    };

    // Start-up: one uncounted run of each, then alternating runs.
    std::fprintf(stderr, "under Wine: start-up, %d alternating runs of each...\n", runs);
    std::vector<double> kelmoranMs, bareMs, kelmoranMappedMs, bareMappedMs;
    int failed = 0;
    std::string kelmoranSize = "?", bareSize = "?";
    for (int run = -1; run < runs; ++run)
        for (const bool isKelmoran : {true, false}) {
            std::unique_ptr<Started> started;
            const std::string title = isKelmoran ? "Kelmoran" : "Bare window";
            const std::optional<StartTimes> times =
                isKelmoran ? startUp(display, kelmoran, title, kelmoranReady, started)
                           : startUp(display, bare, title, bareReady, started);
            if (started)
                (isKelmoran ? kelmoranSize : bareSize) =
                    std::to_string(started->place.w) + "x" + std::to_string(started->place.h);
            if (!stop(display, started, title) || !times) {
                ++failed;
                continue;
            }
            if (run >= 0) {
                (isKelmoran ? kelmoranMs : bareMs).push_back(times->frameMs);
                (isKelmoran ? kelmoranMappedMs : bareMappedMs).push_back(times->mappedMs);
            }
        }

    // Presses: left, right and middle button in turn, each press and each release timed to the
    // first read that shows both pictures of the new state.
    std::fprintf(stderr, "under Wine: %d presses...\n", presses);
    std::vector<double> pressMs, releaseMs;
    long long reads = 0, halfChanged = 0;
    {
        std::unique_ptr<Started> started;
        if (startUp(display, kelmoran, "Kelmoran", kelmoranReady, started)) {
            const Rect& w = started->place;
            const Rect b = pictures.both();
            const Rect both{w.x + b.x, w.y + b.y, b.w, b.h};
            display.movePointer(w.x + 16 + 72, w.y + pictures.menu + 312 + 12);
            std::this_thread::sleep_for(200ms);
            const int buttons[] = {1, 3, 2};
            for (int i = 0; i < presses; ++i)
                for (const bool down : {true, false}) {
                    const int button = buttons[i % 3];
                    const Shows wanted = down ? Shows::One : Shows::Zero;
                    down ? display.press(button) : display.release(button);
                    const Clock::time_point t0 = Clock::now();
                    while (msSince(t0) < 2000) {
                        const std::optional<Pixels> shown = display.screen(both);
                        if (!shown)
                            continue;
                        ++reads;
                        const auto [circuit, character] = shownStates(*shown, pictures);
                        if ((circuit == Shows::Zero && character == Shows::One) ||
                            (circuit == Shows::One && character == Shows::Zero))
                            ++halfChanged;
                        if (circuit == wanted && character == wanted) {
                            (down ? pressMs : releaseMs).push_back(msSince(t0));
                            break;
                        }
                    }
                }
        }
        stop(display, started, "Kelmoran");
    }

    const double kelmoranStart = median(kelmoranMs), bareStart = median(bareMs);
    const auto three = [](const std::vector<double>& v) {
        return fixed(median(v), 2) + " / " + fixed(percentile(v, 0.99), 2) + " / " +
               fixed(percentile(v, 1), 2);
    };
    row("under Wine: start-up to the first frame on screen, median of " +
            std::to_string(kelmoranMs.size()) + " / " + std::to_string(bareMs.size()) +
            " runs (ms)",
        fixed(kelmoranStart, 1), fixed(bareStart, 1), "");
    row("under Wine: start-up, fastest and slowest run (ms)",
        fixed(percentile(kelmoranMs, 0), 1) + " to " + fixed(percentile(kelmoranMs, 1), 1),
        fixed(percentile(bareMs, 0), 1) + " to " + fixed(percentile(bareMs, 1), 1), "");
    row("under Wine: start-up to the window mapped (listed by the window manager), median (ms)",
        fixed(median(kelmoranMappedMs), 1), fixed(median(bareMappedMs), 1), "");
    row("under Wine: start-up ratio Kelmoran.exe / bare Win32 window",
        fixed(kelmoranStart / bareStart, 3), "", "1.05 or less");
    row("under Wine: window size without the frame (pixels)", kelmoranSize, bareSize, "the same");
    row("under Wine: press to the read that shows state 1, median / 99th percentile / slowest of " +
            std::to_string(pressMs.size()) + " (ms)",
        three(pressMs), "", "99th percentile under 16");
    row("under Wine: release to the read that shows state 0, median / 99th percentile / slowest of " +
            std::to_string(releaseMs.size()) + " (ms)",
        three(releaseMs), "", "99th percentile under 16");
    row("under Wine: reads of the screen in which exactly one of the two pictures had changed",
        std::to_string(halfChanged) + " of " + std::to_string(reads) + " reads", "", "0");
    const bool complete = failed == 0 && int(kelmoranMs.size()) == runs &&
                          int(pressMs.size()) == presses && int(releaseMs.size()) == presses;
    if (!complete)
        std::fprintf(stderr, "under Wine: %d start-ups failed; %zu presses and %zu releases of %d "
                             "were seen\n",
                     failed, pressMs.size(), releaseMs.size(), presses);
    return complete ? 0 : 1;
}
