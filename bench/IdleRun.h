#pragma once

#include "FrameWatch.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

class frmMain;
class QSocketNotifier;

// Opens both other windows through the main window's menu, waits until all three are on the
// screen and a second has passed, and says "ready". From then on the bench itself does nothing
// (no timer, no polling); it counts every timer event the process delivers until a line arrives
// on standard input, then reports the count, the timers still registered and the peak memory.
// The orchestrator measures CPU time and wake-ups from outside meanwhile.
class IdleRun final : public QObject {
public:
    IdleRun(frmMain& form, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openTheOtherWindows();
    void waitUntilShown();
    void beginIdle();
    void reportAndEnd();

    frmMain& form_;
    std::unique_ptr<FrameWatch> watch_;
    QTimer poll_;
    QTimer settle_;
    bool counting_ = false;
    long long events_ = 0;
    std::map<std::string, int> eventsByType_; // "receiver's class:event type"
    std::map<std::string, int> timerEvents_;  // by receiver's class
    QSocketNotifier* stdin_ = nullptr;
};
