// Input the program has no use for, or that comes at a bad moment, ends in no crash and leaves
// the windows working: every mouse button there is, wheels, random keys and texts, window
// system requests, and windows closing while a button is held on them. All input goes in
// through the window system's side of Qt, as a real pointer's and keyboard's would.
#include "FormTesting.h"
#include "QtTexts.h"
#include "ShellRecorder.h"
#include "forms/qt/QtAccess.h"

#include "demonstration/frmMain.h"
#include "forms/MessageBox.h"
#include "forms/Runtime.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include <QAction>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtTest>

namespace {

bool mixed(frmMain& form) {
    return form.imgMasya1.isVisible() != form.imgTransm1.isVisible();
}

bool showsStateOne(frmMain& form) {
    return form.imgMasya1.isVisible() && form.imgTransm1.isVisible();
}

// Every mouse button Qt knows, not only the three that the program's windows use.
QList<Qt::MouseButton> allMouseButtons() {
    QList<Qt::MouseButton> buttons;
    for (unsigned bit = 0; bit < 27; ++bit)
        buttons.append(Qt::MouseButton(1u << bit));
    return buttons;
}

QString randomText(QRandomGenerator& random) {
    switch (random.bounded(5)) {
    case 0:
        return {};
    case 1: // a lone surrogate, half of a character
        return QString(QChar(char16_t(random.bounded(0xD800, 0xE000))));
    case 2: // a control character
        return QString(QChar(char16_t(random.bounded(0, 32))));
    case 3: // Cyrillic
        return QString(QChar(char16_t(random.bounded(0x0410, 0x0450))));
    default: // a long one
        return QString(random.bounded(1, 5000), QChar(u'ж'));
    }
}

// A key's press and release through the window system, each carrying the modifiers, with the
// event loop running after each as it would between a user's keys. QTest's key functions also
// press and release the modifier keys themselves, and go on sending them to a window that the
// key has just closed (Esc, Space on a close button) and the event loop has deleted.
void pressAndRelease(const QPointer<QWindow>& window, Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers) {
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::processEvents();
    if (window)
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

// Notices that random input makes by the thousand: the offscreen platform cannot raise a
// window, and QTest notes each mouse event outside its window, which is what it is meant to be.
QtMessageHandler qtHandler = nullptr;

void withoutNoticesOfRandomInput(QtMsgType type, const QMessageLogContext& context,
                                 const QString& text) {
    const bool outside = text.startsWith(QLatin1String("Mouse event at ")) &&
                         text.contains(QLatin1String(" occurs outside target window "));
    if (!outside && text != QLatin1String("This plugin does not support raise()"))
        qtHandler(type, context, text);
}

} // namespace

class BadInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        qtHandler = qInstallMessageHandler(withoutNoticesOfRandomInput);
        recorder_ = &ShellRecorder::installed();
        // The program shows no message box of its own on any of this input.
        forms::setMessageBoxHook([this](const forms::MessageBoxRequest& request) {
            boxes_.append(shownBox(request).prompt);
            return 1;
        });
    }

    void init() {
        boxes_.clear();
        main_ = std::make_unique<frmMain>();
        main_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*main_)));
        forms::qt::actionOf(main_->mnuHelp)->trigger();
        forms::qt::actionOf(main_->mnuAbaut)->trigger();
    }

    void cleanup() {
        main_.reset();
        processDeferredDeletes();
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
        QCOMPARE(boxes_, QStringList());
    }

    // Random input of every kind to random places of all three windows. After each: neither
    // picture pair shows a state of its own, and the runtime counts exactly the forms that are
    // loaded. At the end the switch button and the menu still do what they should.
    void randomInputOfEveryKind() {
        QRandomGenerator random(20270401);
        const QList<Qt::MouseButton> buttons = allMouseButtons();
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,
                                                   Qt::ShiftModifier,
                                                   Qt::ControlModifier,
                                                   Qt::AltModifier,
                                                   Qt::MetaModifier,
                                                   Qt::KeypadModifier,
                                                   Qt::ShiftModifier | Qt::AltModifier};
        QSet<int> held; // index into buttons
        // That the input reached the windows: states shown and windows closed.
        int inputsInStateOne = 0;
        int closings = 0;
        recorder_->requests.clear();
        for (int input = 1; input <= 20000; ++input) {
            const int loadedBefore = loadedForms();
            const QPointer<QWindow> window = someWindow(random);
            const QPoint at = somePlace(random, window);
            const Qt::KeyboardModifiers modifier = modifiers[random.bounded(7)];
            const int buttonIndex = random.bounded(int(buttons.size()));
            const Qt::MouseButton button = buttons[buttonIndex];
            switch (random.bounded(10)) {
            case 0:
            case 1:
                if (!held.contains(buttonIndex) && held.size() < 3) {
                    QTest::mousePress(window, button, modifier, at);
                    held.insert(buttonIndex);
                }
                break;
            case 2:
            case 3:
                if (!held.isEmpty()) {
                    const int index = *std::next(held.begin(), random.bounded(int(held.size())));
                    QTest::mouseRelease(window, buttons[index], modifier, at);
                    held.remove(index);
                }
                break;
            case 4:
                if (held.isEmpty())
                    QTest::mouseDClick(window, button, modifier, at);
                break;
            case 5:
                QTest::mouseMove(window, at);
                break;
            case 6: {
                const QPoint delta(random.bounded(-100000, 100000),
                                   random.bounded(-100000, 100000));
                QWheelEvent wheel(at, window->mapToGlobal(at), delta, delta, Qt::NoButton, modifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(window, &wheel);
                break;
            }
            case 7:
            case 8: {
                const Qt::Key key = random.bounded(2)
                                        ? Qt::Key(random.bounded(0x20, 0x7F))
                                        : Qt::Key(random.bounded(0x01000000, 0x01000140));
                const QString text = randomText(random);
                pressAndRelease(window, key, text, modifier);
                break;
            }
            default:
                windowSystemRequest(random, window);
                break;
            }
            QCoreApplication::processEvents();
            processDeferredDeletes();
            QVERIFY2(!mixed(*main_), qPrintable(QStringLiteral("input %1").arg(input)));
            QCOMPARE(forms::Runtime::loadedFormCount(), loadedForms());
            inputsInStateOne += showsStateOne(*main_);
            closings += loadedForms() < loadedBefore;
        }
        qInfo("inputs in state 1: %d, windows closed: %d, link clicks: %d", inputsInStateOne,
              closings, int(recorder_->requests.size()));
        QVERIFY(inputsInStateOne > 0 && closings > 0);
        for (int index : held)
            QTest::mouseRelease(forms::qt::windowOf(*main_)->windowHandle(), buttons[index]);
        QTest::qWait(300); // Enter and Esc click through a short animation
        processDeferredDeletes();
        QVERIFY(!mixed(*main_));
        stillWorks();
    }

    // A window that closes while a mouse button is held on one of its controls: the release
    // arrives after the window has gone, at another window, and changes nothing there.
    void aWindowClosesWhileAButtonIsHeldOnIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("About window, web link, left") << "about"
                                                      << "lblWebSite" << Qt::LeftButton;
        QTest::newRow("About window, OK, left") << "about"
                                                << "cmdOK" << Qt::LeftButton;
        QTest::newRow("About window, OK, right") << "about"
                                                 << "cmdOK" << Qt::RightButton;
        QTest::newRow("explanation window, close, left") << "help"
                                                         << "cmdExit" << Qt::LeftButton;
        QTest::newRow("explanation window, picture, middle") << "help"
                                                             << "Image1" << Qt::MiddleButton;
    }

    void aWindowClosesWhileAButtonIsHeldOnIt() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        forms::Form* form = window == QLatin1String("about")
                                ? static_cast<forms::Form*>(main_->aboutWindow())
                                : static_cast<forms::Form*>(main_->helpWindow());
        auto* widget = forms::qt::clientAreaOf(*form)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QWindow* closing = forms::qt::windowOf(*form)->windowHandle();
        QTest::mousePress(closing, button, {},
                          widget->mapTo(forms::qt::windowOf(*form), QPoint(5, 5)));
        recorder_->requests.clear();

        QCloseEvent close;
        QCoreApplication::sendEvent(closing, &close);
        processDeferredDeletes();
        QVERIFY(!form->isLoaded());
        QTest::mouseRelease(forms::qt::windowOf(*main_)->windowHandle(), button, {},
                            QPoint(60, 330));
        QCoreApplication::processEvents();

        QVERIFY(recorder_->requests.isEmpty()); // no click reached the link
        QVERIFY(!showsStateOne(*main_) && !mixed(*main_));
        QCOMPARE(forms::Runtime::loadedFormCount(), loadedForms());
        stillWorks();
    }

    // The main window closes (ending the program, if it were the last) while the switch
    // button is held: the release goes to another window, and nothing breaks.
    void theMainWindowClosesWhileTheSwitchIsHeld() {
        QWidget* push = forms::qt::widgetOf(main_->cmdPush);
        QWindow* closing = forms::qt::windowOf(*main_)->windowHandle();
        QTest::mousePress(closing, Qt::LeftButton, {},
                          push->mapTo(forms::qt::windowOf(*main_), QPoint(5, 5)));
        QVERIFY(showsStateOne(*main_));
        QCloseEvent close;
        QCoreApplication::sendEvent(closing, &close);
        processDeferredDeletes();
        QVERIFY(!main_->isLoaded());
        QTest::mouseRelease(forms::qt::windowOf(*main_->aboutWindow())->windowHandle(),
                            Qt::LeftButton, {}, QPoint(10, 10));
        QCoreApplication::processEvents();
        QCOMPARE(forms::Runtime::loadedFormCount(), 2);
        QVERIFY(main_->aboutWindow()->isLoaded() && main_->helpWindow()->isLoaded());
    }

private:
    // One of the three windows, when loaded; else the main window, which always is.
    QWindow* someWindow(QRandomGenerator& random) const {
        forms::Form* forms[] = {main_.get(), main_->helpWindow(), main_->aboutWindow()};
        forms::Form* form = forms[random.bounded(3)];
        if (!form || !form->isLoaded())
            form = main_.get();
        return forms::qt::windowOf(*form)->windowHandle();
    }

    // Half the time a point on one of the window's controls, else anywhere near the window.
    static QPoint somePlace(QRandomGenerator& random, QWindow* window) {
        auto* topLevel = QWidget::find(window->winId());
        const QList<QWidget*> controls = topLevel->findChildren<QWidget*>();
        if (controls.isEmpty() || random.bounded(2))
            return {random.bounded(-50, 620), random.bounded(-50, 450)};
        QWidget* control = controls[random.bounded(int(controls.size()))];
        const QPoint inControl(random.bounded(qMax(1, control->width())),
                               random.bounded(qMax(1, control->height())));
        return control->mapTo(topLevel, inControl);
    }

    // What a window manager may ask of a window: to close it (never the main window, whose
    // close would end the program), move it, resize it against its fixed size, minimise,
    // maximise or restore it, or make another window active.
    void windowSystemRequest(QRandomGenerator& random, QWindow* window) {
        switch (random.bounded(6)) {
        case 0:
            if (window != forms::qt::windowOf(*main_)->windowHandle()) {
                QCloseEvent close;
                QCoreApplication::sendEvent(window, &close);
            }
            break;
        case 1:
            window->setPosition(random.bounded(-2000, 2000), random.bounded(-2000, 2000));
            break;
        case 2:
            window->resize(random.bounded(0, 3000), random.bounded(0, 3000));
            break;
        case 3: {
            const Qt::WindowState states[] = {Qt::WindowMinimized, Qt::WindowMaximized,
                                              Qt::WindowFullScreen, Qt::WindowNoState};
            window->setWindowState(states[random.bounded(4)]);
            break;
        }
        case 4:
            window->requestActivate();
            break;
        default: // a choice from the menu, as the user reopens what closed
            forms::qt::actionOf(random.bounded(2) ? main_->mnuHelp : main_->mnuAbaut)->trigger();
            break;
        }
    }

    int loadedForms() const {
        int loaded = main_->isLoaded();
        loaded += main_->helpWindow() && main_->helpWindow()->isLoaded();
        loaded += main_->aboutWindow() && main_->aboutWindow()->isLoaded();
        return loaded;
    }

    // The switch button shows state 1 while held and state 0 after; both menu entries open
    // their windows.
    void stillWorks() {
        QWidget* push = forms::qt::widgetOf(main_->cmdPush);
        const QPoint middle = push->mapTo(forms::qt::windowOf(*main_), push->rect().center());
        QWindow* window = forms::qt::windowOf(*main_)->windowHandle();
        window->setWindowState(Qt::WindowNoState);
        QTest::mousePress(window, Qt::LeftButton, {}, middle);
        QVERIFY(showsStateOne(*main_));
        QTest::mouseRelease(window, Qt::LeftButton, {}, middle);
        QVERIFY(!showsStateOne(*main_) && !mixed(*main_));
        forms::qt::actionOf(main_->mnuHelp)->trigger();
        forms::qt::actionOf(main_->mnuAbaut)->trigger();
        QVERIFY(main_->helpWindow()->isLoaded() && main_->aboutWindow()->isLoaded());
    }

    ShellRecorder* recorder_ = nullptr;
    QStringList boxes_;
    std::unique_ptr<frmMain> main_;
};

QTEST_MAIN(BadInput)
#include "tst_bad_input.moc"
