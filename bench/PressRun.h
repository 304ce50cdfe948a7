#pragma once

#include "FrameWatch.h"
#include "MainWindowPictures.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

class frmMain;
class QWindow;

QWindow* mainWindow(const frmMain& form);

// Presses and releases the switch button through the X server, a different mouse button each
// time, and times each from the moment the event reaches the button to the read-back that
// shows the new state on the screen. Counts the frames in which exactly one picture pair had
// changed. The next event goes out once the last one's state is on the screen.
class PressRun final : public QObject {
public:
    PressRun(frmMain& form, int presses, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFrame(const QImage& shown, BenchClock::time_point at);
    void sendNext();
    void finish();

    frmMain& form_;
    const int presses_;
    FrameWatch watch_;
    std::optional<MainWindowPictures> pictures_;
    QTimer stalled_;

    bool started_ = false;
    int sent_ = 0; // presses and releases sent so far
    std::optional<Shows> awaited_;
    BenchClock::time_point delivered_;
    std::vector<double> pressNs_;
    std::vector<double> releaseNs_;
    int framesDuring_ = 0;
    int halfChangedFrames_ = 0;
    int framesOfNeither_ = 0;
};
