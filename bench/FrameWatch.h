#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QWindow;

using BenchClock = std::chrono::steady_clock;

// Sees every frame of one top-level window: each expose and each update request that Qt paints
// and flushes to the X server. After the frame it reads back the window's pixels from the
// server and hands them on, with the time the read came back: the time by which the frame was
// on the screen. Installed on the application, so it sees the window from its first frame.
class FrameWatch final : public QObject {
public:
    using AfterFrame = std::function<void(const QImage& shown, BenchClock::time_point onScreen)>;
    // `window` names the watched window, or null while there is none yet.
    FrameWatch(std::function<QWindow*()> window, AfterFrame afterFrame, QObject* parent);

    int frames() const { return frames_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWindow*()> window_;
    AfterFrame afterFrame_;
    int frames_ = 0;
};

// The process's peak resident memory (VmHWM) in KiB.
long peakResidentKiB();

// Nanoseconds since the orchestrator started this process, from the time it passed in
// KELMORAN_BENCH_T0_NS; -1 when it passed none.
long long nanosecondsSinceSpawn(BenchClock::time_point at);
