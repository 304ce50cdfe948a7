// Kelmoran as the program starts it (the same Runtime::run and start-up form), watched by the
// bench from inside. One measurement a run, named by the first argument:
//   startup [FILE]  the time from spawn to the first frame with both state-0 pictures on the
//                   screen; that frame's pixels go to FILE (PPM) when one is named
//   presses N  N presses and releases of the switch button, fed through the X server
//   idle       all three windows open; what the process does until a line arrives on stdin
// Every figure goes to standard output as key=value (Report.h).
#include "FirstFrame.h"
#include "FrameWatch.h"
#include "IdleRun.h"
#include "MainFormPictures.h"
#include "PressRun.h"
#include "Report.h"
#include "forms/qt/QtAccess.h"

#include "KelmoranProgram.h"
#include "demonstration/frmMain.h"
#include "forms/Runtime.h"

#include <QCoreApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

// Reports the first frame that shows both state-0 pictures, then ends the program.
class StartupRun final : public QObject {
public:
    StartupRun(frmMain& form, std::string frameFile, QObject* parent)
        : QObject(parent), form_(form), frameFile_(std::move(frameFile)),
          watch_([this] { return mainWindow(form_); },
                 [this](const QImage& shown, BenchClock::time_point at) { onFrame(shown, at); },
                 this) {}

private:
    void onFrame(const QImage& shown, BenchClock::time_point at) {
        if (!pictures_)
            pictures_.emplace(mainWindowPictures(form_));
        if (!pictures_->in(shown).both(Shows::Zero))
            return;
        reportFirstFrame(watch_, shown, at, frameFile_);
    }

    frmMain& form_;
    std::string frameFile_;
    FrameWatch watch_;
    std::optional<MainWindowPictures> pictures_;
};

} // namespace

QWindow* mainWindow(const frmMain& form) {
    return form.isLoaded() ? forms::qt::windowOf(form)->windowHandle() : nullptr;
}

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int presses = argc > 2 ? std::atoi(argv[2]) : 1000;
    const std::string frameFile = mode == "startup" && argc > 2 ? argv[2] : "";
    if (mode != "startup" && mode != "presses" && mode != "idle") {
        std::fprintf(stderr, "usage: %s startup [FILE] | presses N | idle\n", argv[0]);
        return 2;
    }
    return forms::Runtime::run(1, argv, kelmoranProgram(), forms::startPlatformToolkit, [&] {
        auto form = std::make_unique<frmMain>();
        // Children of the application: they go with it, after the form.
        QObject* app = QCoreApplication::instance();
        if (mode == "startup")
            new StartupRun(*form, frameFile, app);
        else if (mode == "presses")
            new PressRun(*form, presses, app);
        else
            new IdleRun(*form, app);
        return form;
    });
}
