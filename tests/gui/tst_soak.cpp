// A soak: 100,000 random inputs of every kind the program takes, checked after each one.
// Presses and releases of random mouse buttons on the switch button, with other buttons held;
// choices of both menu entries; closing the other two windows in every way and opening them
// again; clicks on both web links, each starting the real launcher, whose xdg-open is a
// stand-in that records the start. After every input the main window shows the state of the
// last press or release, and each other window is open exactly when it should be. At the end
// memory and open files are no higher than after the first 1,000 inputs (within the margins
// below), every link click made exactly one start, and no process of those starts is left.
#include "ChildProcesses.h"
#include "FormTesting.h"
#include "forms/qt/QtAccess.h"

#include "demonstration/frmMain.h"
#include "forms/Runtime.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

namespace {

#ifdef __SANITIZE_ADDRESS__
// Under AddressSanitizer every start of a process copies the sanitizer's shadow memory too, and
// freed memory stays in its quarantine: a fifth of the inputs walks every path as often as the
// sanitizers need, within the tests' time. The full soak runs in the ordinary build.
constexpr int Inputs = 20000;
#else
constexpr int Inputs = 100000;
#endif
constexpr int Baseline = 1000; // memory and files are measured after this many inputs
// The allocator settles in steps, so resident memory may grow by a little after the baseline
// without anything leaking; a leak of one window per thousand inputs would be far above it.
constexpr long long MemoryMarginKiB = 2048;
constexpr int FileMargin = 0; // an open file is never taken for good
// Opening and closing the explanation and About windows: after the warm-up, the cycles may add
// less than this.
constexpr int WarmUpCycles = 100;
constexpr int Cycles = 1000;
constexpr long long CyclesMarginKiB = 512;

// 0 and 1 as the numbers of the two states; 2 when exactly one picture pair shows state 1.
enum class State { Zero, One, Mixed };

State stateOf(frmMain& form) {
    const bool masya = form.imgMasya1.isVisible();
    const bool transm = form.imgTransm1.isVisible();
    if (masya != transm)
        return State::Mixed;
    return masya ? State::One : State::Zero;
}

// What the process holds: freed heap goes back to the system first.
long long residentKiB() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : -1;
}

int openFiles() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

// Processes whose command line names `text`, as the stand-in xdg-open's does.
int processesNaming(const QString& text) {
    int count = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toLocal8Bit()))
            ++count;
    }
    return count;
}

enum class Input {
    Press,
    Release,
    ChooseHelp,
    ChooseAbout,
    CloseHelp,
    CloseAbout,
    MainLink,
    AboutLink
};

const char* nameOf(Input input) {
    static const char* const names[] = {"press",      "release",     "choose help", "choose about",
                                        "close help", "close about", "main link",   "about link"};
    return names[int(input)];
}

// The offscreen platform cannot raise a window and says so at every show; 100,000 inputs
// would drown everything else in that line.
QtMessageHandler qtHandler = nullptr;

void withoutRaiseNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support raise()"))
        qtHandler(type, context, text);
}

} // namespace

class Soak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        qtHandler = qInstallMessageHandler(withoutRaiseNotices);
        QVERIFY(bin_.isValid());
        opened_ = bin_.filePath(QStringLiteral("opened.txt"));
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$KELMORAN_OPENED\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("KELMORAN_OPENED", opened_.toLocal8Bit());
        qputenv("PATH", (bin_.path() + ':').toLocal8Bit() + qgetenv("PATH"));
    }

    void everyInputLeavesTheStateOfTheLastPressOrRelease() {
        main_ = std::make_unique<frmMain>();
        main_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*main_)));
        long long memoryAtBaseline = 0;
        int filesAtBaseline = 0;
        Expected atBaseline;
        for (int done = 1; done <= Inputs; ++done) {
            apply(pick());
            // What the event loop does between a user's inputs: painting, deleting the windows
            // of unloaded forms.
            QCoreApplication::processEvents();
            processDeferredDeletes();
            const QString wrong = mismatch();
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after input %1: %2").arg(done).arg(wrong)));
            if (done == Baseline) {
                memoryAtBaseline = residentKiB();
                filesAtBaseline = openFiles();
                atBaseline = expected_;
            }
        }

        // The same windows open as at the baseline, and no button held, for a fair comparison.
        while (!held_.isEmpty())
            apply(Input::Release);
        if (expected_.helpOpen != atBaseline.helpOpen)
            apply(atBaseline.helpOpen ? Input::ChooseHelp : Input::CloseHelp);
        if (expected_.aboutOpen != atBaseline.aboutOpen)
            apply(atBaseline.aboutOpen ? Input::ChooseAbout : Input::CloseAbout);
        QCoreApplication::processEvents();
        processDeferredDeletes();
        QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));

        const long long memoryAtEnd = residentKiB();
        const int filesAtEnd = openFiles();
        qInfo("resident memory after %d inputs: %lld KiB, after %d: %lld KiB (margin %lld KiB)",
              Baseline, memoryAtBaseline, Inputs, memoryAtEnd, MemoryMarginKiB);
        qInfo("open files after %d inputs: %d, after %d: %d (margin %d)", Baseline, filesAtBaseline,
              Inputs, filesAtEnd, FileMargin);
        qInfo("link clicks: %d", linkClicks_);
#ifdef __SANITIZE_ADDRESS__
        qInfo("memory not compared: AddressSanitizer holds freed memory back in its quarantine; "
              "its leak check looks for what was never freed instead");
#else
        QVERIFY(memoryAtEnd <= memoryAtBaseline + MemoryMarginKiB);
#endif
        QVERIFY(filesAtEnd <= filesAtBaseline + FileMargin);

        // Each click started xdg-open once, with the address; every start has ended, and none
        // is left to reap.
        QTRY_COMPARE_WITH_TIMEOUT(linesOpened().size(), linkClicks_, 60000);
        QCOMPARE(linesOpened().count(QStringLiteral("https://vorduna.example/")), linkClicks_);
        QTRY_COMPARE_WITH_TIMEOUT(processesNaming(bin_.path()), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(zombieChildren(), 0, 10000);
        main_.reset();
    }

    // Opening and closing the other two windows again and again, with Qt's caches as shipped,
    // holds on to nothing: after a warm-up, a thousand more openings of both add next to nothing.
    void openingAndClosingTheWindowsHoldsNoMemory() {
        main_ = std::make_unique<frmMain>();
        main_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*main_)));
        const auto cycle = [this] {
            forms::qt::actionOf(main_->mnuHelp)->trigger();
            forms::qt::actionOf(main_->mnuAbaut)->trigger();
            QCoreApplication::processEvents();
            closeBy(*main_->helpWindow(), main_->helpWindow()->cmdExit, Close::ButtonClick);
            closeBy(*main_->aboutWindow(), main_->aboutWindow()->cmdOK, Close::CloseBox);
            QCoreApplication::processEvents();
            processDeferredDeletes();
        };
        for (int i = 0; i < WarmUpCycles; ++i)
            cycle();
        const long long warm = residentKiB();
        for (int i = 0; i < Cycles; ++i)
            cycle();
        const long long after = residentKiB();
        qInfo(
            "resident memory after %d cycles: %lld KiB, after %d more: %lld KiB (limit +%lld KiB)",
            WarmUpCycles, warm, Cycles, after, CyclesMarginKiB);
#ifndef __SANITIZE_ADDRESS__
        QVERIFY(after < warm + CyclesMarginKiB);
#endif
        main_.reset();
    }

private:
    // What the inputs so far should have left.
    struct Expected {
        State state = State::Zero;
        bool helpOpen = false;
        bool aboutOpen = false;
    };

    // A random input that makes sense now: a release needs a held button, closing a window
    // and clicking the About window's link need that window open. Links are clicked less
    // often than the rest, each click being a real start of a process.
    Input pick() {
        while (true) {
            const int roll = random_.bounded(1000);
            const Input input = roll < 420   ? Input::Press
                                : roll < 840 ? Input::Release
                                : roll < 880 ? Input::ChooseHelp
                                : roll < 920 ? Input::ChooseAbout
                                : roll < 955 ? Input::CloseHelp
                                : roll < 990 ? Input::CloseAbout
                                : roll < 995 ? Input::MainLink
                                             : Input::AboutLink;
            const bool possible =
                (input != Input::Press || held_.size() < 3) &&
                (input != Input::Release || !held_.isEmpty()) &&
                (input != Input::CloseHelp || expected_.helpOpen) &&
                ((input != Input::CloseAbout && input != Input::AboutLink) || expected_.aboutOpen);
            if (possible)
                return input;
        }
    }

    void apply(Input input) {
        recent_.append(input);
        if (recent_.size() > 8)
            recent_.removeFirst();
        QWidget* push = forms::qt::widgetOf(main_->cmdPush);
        // A press with buttons held, and every release, may come with the pointer anywhere.
        const QPoint anywhere(random_.bounded(-100, 700), random_.bounded(-100, 450));
        switch (input) {
        case Input::Press: {
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            Qt::MouseButton button;
            do
                button = buttons[random_.bounded(3)];
            while (held_.contains(button));
            QTest::mousePress(push, button, {}, held_.isEmpty() ? QPoint(5, 5) : anywhere);
            held_.append(button);
            expected_.state = State::One;
            break;
        }
        case Input::Release:
            QTest::mouseRelease(push, held_.takeAt(random_.bounded(int(held_.size()))), {},
                                anywhere);
            expected_.state = State::Zero;
            break;
        case Input::ChooseHelp:
            forms::qt::actionOf(main_->mnuHelp)->trigger();
            expected_.helpOpen = true;
            break;
        case Input::ChooseAbout:
            forms::qt::actionOf(main_->mnuAbaut)->trigger();
            expected_.aboutOpen = true;
            break;
        case Input::CloseHelp:
            closeBy(*main_->helpWindow(), main_->helpWindow()->cmdExit, someWayToClose());
            expected_.helpOpen = false;
            break;
        case Input::CloseAbout:
            closeBy(*main_->aboutWindow(), main_->aboutWindow()->cmdOK, someWayToClose());
            expected_.aboutOpen = false;
            break;
        case Input::MainLink:
            QTest::mouseClick(forms::qt::widgetOf(main_->lblWebSite), Qt::LeftButton, {},
                              QPoint(10, 6));
            ++linkClicks_;
            break;
        case Input::AboutLink:
            QTest::mouseClick(forms::qt::widgetOf(main_->aboutWindow()->lblWebSite), Qt::LeftButton,
                              {}, QPoint(10, 6));
            ++linkClicks_;
            break;
        }
    }

    // Enter and Esc click through the button's animation, which ends after a moment; the soak
    // takes the ways that close at once.
    Close someWayToClose() {
        const Close ways[] = {Close::ButtonClick, Close::Space, Close::CloseBox};
        return ways[random_.bounded(3)];
    }

    // What differs from the expected, with the last inputs; empty when all is as expected.
    QString mismatch() const {
        const State state = stateOf(*main_);
        const bool helpOpen = main_->helpWindow() && main_->helpWindow()->isLoaded();
        const bool aboutOpen = main_->aboutWindow() && main_->aboutWindow()->isLoaded();
        if (state == expected_.state && helpOpen == expected_.helpOpen &&
            aboutOpen == expected_.aboutOpen)
            return {};
        QStringList last;
        for (Input input : recent_)
            last.append(QLatin1String(nameOf(input)));
        return QStringLiteral("state %1, expected %2; help open %3, expected %4; about open %5, "
                              "expected %6 (the last inputs: %7)")
            .arg(int(state))
            .arg(int(expected_.state))
            .arg(helpOpen)
            .arg(expected_.helpOpen)
            .arg(aboutOpen)
            .arg(expected_.aboutOpen)
            .arg(last.join(QStringLiteral(", ")));
    }

    QStringList linesOpened() const {
        QFile file(opened_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir bin_;
    QString opened_;
    std::unique_ptr<frmMain> main_;
    QRandomGenerator random_{20270317};
    QList<Qt::MouseButton> held_;
    Expected expected_;
    QList<Input> recent_;
    int linkClicks_ = 0;
};

QTEST_MAIN(Soak)
#include "tst_soak.moc"
