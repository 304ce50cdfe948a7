#include "FrameWatch.h"

#include "XServer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <fstream>
#include <string>

FrameWatch::FrameWatch(std::function<QWindow*()> window, AfterFrame afterFrame, QObject* parent)
    : QObject(parent), window_(std::move(window)), afterFrame_(std::move(afterFrame)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Expose && type != QEvent::UpdateRequest)
        return false;
    QWindow* window = window_();
    if (!window)
        return false;
    // Widgets repaint on an update request to the top-level widget; an expose goes to its
    // window. Either way the event is handled here, in full, so that the read-back comes after
    // Qt's flush of the frame.
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool ours = watched == window || (widget && widget->windowHandle() == window);
    if (!ours)
        return false;
    watched->event(event);
    ++frames_;
    if (window->isExposed()) {
        // The time is taken once the read-back has come: by then the frame is on the screen.
        const QImage shown = xserver::windowPixels(*window);
        afterFrame_(shown, BenchClock::now());
    }
    return true;
}

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

long long nanosecondsSinceSpawn(BenchClock::time_point at) {
    const char* t0 = std::getenv("KELMORAN_BENCH_T0_NS");
    if (!t0)
        return -1;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count() -
           std::atoll(t0);
}
