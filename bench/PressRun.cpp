#include "PressRun.h"
#include "forms/qt/QtAccess.h"

#include "MainFormPictures.h"
#include "Report.h"
#include "Statistics.h"
#include "XServer.h"

#include "demonstration/frmMain.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

constexpr int Buttons[] = {1, 3, 2}; // left, right, middle, in turn

} // namespace

PressRun::PressRun(frmMain& form, int presses, QObject* parent)
    : QObject(parent), form_(form), presses_(presses),
      watch_([this] { return mainWindow(form_); },
             [this](const QImage& shown, BenchClock::time_point at) { onFrame(shown, at); }, this) {
    QCoreApplication::instance()->installEventFilter(this);
    // The bench's own guard: an event whose state never shows would wait for ever.
    stalled_.setSingleShot(true);
    stalled_.setInterval(10000);
    QObject::connect(&stalled_, &QTimer::timeout, this, [this] {
        std::fprintf(stderr, "press run stalled after %d events\n", sent_);
        QCoreApplication::exit(3);
    });
}

bool PressRun::eventFilter(QObject* watched, QEvent* event) {
    if (!form_.isLoaded() || watched != forms::qt::widgetOf(form_.cmdPush) || awaited_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        delivered_ = BenchClock::now();
        awaited_ = Shows::One;
    } else if (type == QEvent::MouseButtonRelease) {
        delivered_ = BenchClock::now();
        awaited_ = Shows::Zero;
    }
    return false;
}

void PressRun::onFrame(const QImage& shown, BenchClock::time_point at) {
    if (!pictures_)
        pictures_.emplace(mainWindowPictures(form_));
    const ShownState state = pictures_->in(shown);
    if (sent_ > 0) {
        ++framesDuring_;
        halfChangedFrames_ += state.halfChanged();
        framesOfNeither_ += state.circuit == Shows::Neither || state.character == Shows::Neither;
    }
    if (!started_) {
        if (!state.both(Shows::Zero))
            return;
        // The first frame of state 0: the pointer goes to the button's middle, and the run begins.
        started_ = true;
        QWidget* button = forms::qt::widgetOf(form_.cmdPush);
        const QPoint middle = button->mapTo(button->window(), button->rect().center());
        xserver::movePointer(xserver::onScreen(*mainWindow(form_), middle));
        QMetaObject::invokeMethod(this, &PressRun::sendNext, Qt::QueuedConnection);
        return;
    }
    if (!awaited_ || !state.both(*awaited_))
        return;
    const double ns = std::chrono::duration<double, std::nano>(at - delivered_).count();
    (*awaited_ == Shows::One ? pressNs_ : releaseNs_).push_back(ns);
    awaited_.reset();
    QMetaObject::invokeMethod(this, &PressRun::sendNext, Qt::QueuedConnection);
}

void PressRun::sendNext() {
    if (sent_ == 2 * presses_) {
        finish();
        return;
    }
    const int button = Buttons[(sent_ / 2) % 3];
    if (sent_ % 2 == 0)
        xserver::pressButton(button);
    else
        xserver::releaseButton(button);
    xserver::flush();
    ++sent_;
    stalled_.start();
}

void PressRun::finish() {
    stalled_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(&watch_);
    report("presses", static_cast<long long>(pressNs_.size()));
    report("press_median_ns", static_cast<long long>(median(pressNs_)));
    report("press_p99_ns", static_cast<long long>(percentile(pressNs_, 0.99)));
    report("press_max_ns", static_cast<long long>(percentile(pressNs_, 1.0)));
    report("release_median_ns", static_cast<long long>(median(releaseNs_)));
    report("release_p99_ns", static_cast<long long>(percentile(releaseNs_, 0.99)));
    report("release_max_ns", static_cast<long long>(percentile(releaseNs_, 1.0)));
    report("frames", framesDuring_);
    report("half_changed_frames", halfChangedFrames_);
    report("frames_of_neither", framesOfNeither_);
    report("peak_rss_kib", peakResidentKiB());
    QCoreApplication::exit(0);
}
