#include "IdleRun.h"
#include "forms/qt/QtAccess.h"

#include "MainFormPictures.h"
#include "PressRun.h"
#include "Report.h"
#include "XServer.h"

#include "demonstration/frmMain.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <set>

IdleRun::IdleRun(frmMain& form, QObject* parent) : QObject(parent), form_(form) {
    watch_ = std::make_unique<FrameWatch>(
        [this] { return mainWindow(form_); },
        [this](const QImage& shown, BenchClock::time_point) {
            if (mainWindowPictures(form_).in(shown).both(Shows::Zero))
                QMetaObject::invokeMethod(this, &IdleRun::openTheOtherWindows,
                                          Qt::QueuedConnection);
        },
        nullptr);
}

void IdleRun::openTheOtherWindows() {
    if (!watch_)
        return;
    watch_.reset();
    // Off every window, so that no hover or tooltip is pending.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    xserver::movePointer(screen.bottomRight() - QPoint(1, 1));
    xserver::flush();
    forms::qt::actionOf(form_.mnuHelp)->trigger();
    forms::qt::actionOf(form_.mnuAbaut)->trigger();
    poll_.setInterval(50);
    QObject::connect(&poll_, &QTimer::timeout, this, &IdleRun::waitUntilShown);
    poll_.start();
}

void IdleRun::waitUntilShown() {
    const auto shown = [](const forms::Form* form) {
        return form && form->isLoaded() && forms::qt::windowOf(*form)->windowHandle() &&
               forms::qt::windowOf(*form)->windowHandle()->isExposed();
    };
    if (!shown(&form_) || !shown(form_.helpWindow()) || !shown(form_.aboutWindow()))
        return;
    poll_.stop();
    // A second for whatever the showing set going (the window manager's replies, first paints).
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, this, &IdleRun::beginIdle);
    settle_.start(1000);
}

void IdleRun::beginIdle() {
    stdin_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    QObject::connect(stdin_, &QSocketNotifier::activated, this, &IdleRun::reportAndEnd);
    QCoreApplication::instance()->installEventFilter(this);
    counting_ = true;
    report("ready", 1);
}

bool IdleRun::eventFilter(QObject* watched, QEvent* event) {
    // The line on standard input that ends the idle time is the bench's, not the program's.
    if (counting_ && watched != stdin_) {
        ++events_;
        eventsByType_[watched->metaObject()->className() + std::string(":") +
                      std::to_string(event->type())]++;
        if (event->type() == QEvent::Timer)
            ++timerEvents_[watched->metaObject()->className()];
    }
    return false;
}

void IdleRun::reportAndEnd() {
    counting_ = false;
    stdin_->setEnabled(false);
    char line[64];
    [[maybe_unused]] const ssize_t got = ::read(STDIN_FILENO, line, sizeof line);
    QCoreApplication::instance()->removeEventFilter(this);

    // Every timer still registered on an object the program can reach: the application, its
    // widgets and windows, and all their children.
    std::set<QObject*> objects{QCoreApplication::instance()};
    const auto addTree = [&objects](QObject* root) {
        objects.insert(root);
        for (QObject* child : root->findChildren<QObject*>())
            objects.insert(child);
    };
    addTree(QCoreApplication::instance());
    for (QWidget* widget : QApplication::allWidgets())
        addTree(widget);
    for (QWindow* window : QGuiApplication::allWindows())
        addTree(window);
    std::string timers;
    int timerCount = 0;
    for (QObject* object : objects)
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
            ++timerCount;
            timers += std::string(timers.empty() ? "" : ",") + object->metaObject()->className() +
                      ":" + std::to_string(timer.interval) + "ms";
        }

    std::string timerEvents;
    long long timerEventCount = 0;
    for (const auto& [receiver, count] : timerEvents_) {
        timerEventCount += count;
        timerEvents += (timerEvents.empty() ? "" : ",") + receiver + ":" + std::to_string(count);
    }
    std::string events;
    for (const auto& [kind, count] : eventsByType_)
        events += (events.empty() ? "" : ",") + kind + " x" + std::to_string(count);
    report("idle_events", events_);
    report("idle_event_list", events.empty() ? "none" : events);
    report("idle_timer_events", timerEventCount);
    report("idle_timer_event_receivers", timerEvents.empty() ? "none" : timerEvents);
    report("registered_timers", timerCount);
    report("registered_timer_list", timers.empty() ? "none" : timers);
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    report("top_level_windows_shown",
           std::count_if(topLevels.cbegin(), topLevels.cend(),
                         [](const QWidget* window) { return window->isVisible(); }));
    report("peak_rss_kib", peakResidentKiB());
    QCoreApplication::exit(0);
}
