// The forms runtime's rules, decided in its core, on a back end that only records: which input
// raises which events, the keys of each window, loading and unloading, the end of the program
// and the report of an untrapped error. The input tables are shared with the Windows back end's
// tests, which play them as real input under Wine.
#include "KelmoranProgram.h"
#include "RecordingToolkit.h"
#include "tests/cases/FormInputCases.h"

#include "demonstration/frmMain.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/FramePlacement.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/MenuItem.h"
#include "forms/MessageBox.h"
#include "forms/Runtime.h"
#include "forms/RuntimeError.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include <QtTest>

#include <stdexcept>

using namespace form_input_cases;

Q_DECLARE_METATYPE(MouseCase)
Q_DECLARE_METATYPE(KeyCase)

namespace {

// A form with one of each control, that writes down every event its handlers hear.
class ProbeForm final : public forms::Form {
public:
    ProbeForm()
        : Form({.Caption = u"Probe", .ClientWidth = 3000, .ClientHeight = 1500}),
          cmdProbe(*this, {.Name = "cmdProbe", .Width = 900, .Height = 300, .TabIndex = 1}),
          cmdOther(*this, {.Name = "cmdOther", .Left = 1200, .Width = 900, .Height = 300}),
          lblProbe(*this,
                   {.Name = "lblProbe", .Top = 600, .Width = 1500, .Height = 300, .TabIndex = 2}),
          imgProbe(*this, {.Name = "imgProbe", .Width = 300, .Height = 300, .Visible = false}),
          linProbe(*this, {.Name = "linProbe", .X1 = 0, .Y1 = 1200, .X2 = 2850, .Y2 = 1200}),
          mnuProbe(*this, {.Name = "mnuProbe", .Caption = u"&Probe"}) {
        Load.bind(this, &ProbeForm::Form_Load);
        cmdProbe.MouseDown.bind(this, &ProbeForm::cmdProbe_MouseDown);
        cmdProbe.MouseUp.bind(this, &ProbeForm::cmdProbe_MouseUp);
        cmdProbe.Click.bind(this, &ProbeForm::cmdProbe_Click);
        lblProbe.Click.bind(this, &ProbeForm::lblProbe_Click);
        mnuProbe.Click.bind(this, &ProbeForm::mnuProbe_Click);
    }

    forms::CommandButton cmdProbe;
    forms::CommandButton cmdOther;
    forms::Label lblProbe;
    forms::Image imgProbe;
    forms::Line linProbe;
    forms::MenuItem mnuProbe;

    std::vector<std::string> heard;
    std::function<void()> onMenu;

private:
    void Form_Load() { heard.push_back("Load"); }
    void cmdProbe_MouseDown(int button, int shift, float x, float y) {
        heard.push_back("MouseDown " + std::to_string(button));
        lastShift = shift;
        lastX = x;
        lastY = y;
    }
    void cmdProbe_MouseUp(int button, int, float, float) {
        heard.push_back("MouseUp " + std::to_string(button));
    }
    void cmdProbe_Click() { heard.push_back("Click"); }
    void lblProbe_Click() { heard.push_back("Click"); }
    void mnuProbe_Click() {
        heard.push_back("mnuProbe");
        if (onMenu)
            onMenu();
    }

public:
    int lastShift = -1;
    float lastX = -1;
    float lastY = -1;
};

// Plays one case the way a back end routes the mouse: a press on the control reaches it, and
// while any button that went down on it is held, every release goes to it wherever the pointer
// is; a release over the control with none of its own held reaches it too, as a lone release.
// A command button's left click is the native button's own, reported after the release.
template <typename Control> void play(Control& control, const std::vector<MouseStep>& steps) {
    int held = 0;
    for (const MouseStep& step : steps) {
        const bool on = step.place == Place::OnControl;
        const double x = on ? 5 : step.place == Place::OffControl ? -20 : -600;
        const double y = on ? 5 : -20;
        forms::MouseInput input{step.button, 0, x, y, step.action == Action::DoubleClick};
        if (step.action == Action::Release) {
            if (held != 0 || on)
                control.mouseReleased(input);
            // A native button clicks when the left button that pressed it comes up over it.
            if constexpr (std::is_same_v<Control, forms::CommandButton>)
                if (step.button == forms::LeftButton && (held & step.button) && on)
                    control.clicked();
            held &= ~step.button;
        } else if (on) {
            held |= step.button;
            control.mousePressed(input);
        }
    }
}

std::vector<std::string> expected(const std::vector<std::string_view>& raised) {
    return {raised.begin(), raised.end()};
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// What Runtime::run starts: a toolkit of its own, which hands everything to the test's recorder.
RecordingToolkit* recorder = nullptr;

class ForwardingToolkit final : public forms::Toolkit {
public:
    std::unique_ptr<forms::NativeForm> createForm(forms::Form& form) override {
        return recorder->createForm(form);
    }
    int showMessageBox(const forms::MessageBoxRequest& request) override {
        return recorder->showMessageBox(request);
    }
    int runMessageLoop() override { return recorder->runMessageLoop(); }
    void quit(int status) override { recorder->quit(status); }
};

std::unique_ptr<forms::Toolkit> startRecording(int, char**, const forms::ProgramIdentity&) {
    return std::make_unique<ForwardingToolkit>();
}

} // namespace

class FormsCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandButtonMouse_data();
    void commandButtonMouse();
    void mouseArgumentsInTwips();
    void labelMouse_data();
    void labelMouse();
    void keysOfEachWindow_data();
    void keysOfEachWindow();

    void loadBuildsFrontFirstThenRaisesLoadThenShows();
    void showAgainOnlyBringsToFront();
    void unloadGoesAfterTheEventAndTheNextShowLoadsAfresh();
    void aMouseButtonHeldAtUnloadIsForgotten();
    void controlsOfAnUnloadedFormRaiseRunTimeError364();
    void theProgramEndsWithItsLastForm();
    void anUntrappedErrorOfAnyKindIsReportedAndEndsTheProgram_data();
    void anUntrappedErrorOfAnyKindIsReportedAndEndsTheProgram();
    void aFormThatCannotLoadLeavesNothingLoaded();

    void framesStayOnTheScreen_data();
    void framesStayOnTheScreen();

private:
    RecordingToolkit toolkit_;
};

void FormsCore::init() {
    toolkit_ = RecordingToolkit();
    forms::Runtime::identify(kelmoranProgram());
    forms::Runtime::useToolkit(toolkit_);
    recorder = &toolkit_;
}

void FormsCore::cleanup() {
    toolkit_.endEvent();
    QCOMPARE(forms::Runtime::loadedFormCount(), 0);
}

void FormsCore::commandButtonMouse_data() {
    QTest::addColumn<MouseCase>("mouseCase");
    for (const MouseCase& c : commandButtonCases())
        QTest::newRow(c.name) << c;
}

void FormsCore::commandButtonMouse() {
    QFETCH(MouseCase, mouseCase);
    ProbeForm form;
    form.Show();
    form.heard.clear();
    play(form.cmdProbe, mouseCase.steps);
    // The back end reports a left click when a left release ends over the button.
    QCOMPARE(form.heard, expected(mouseCase.raised));
    QCOMPARE(form.cmdProbe.heldButtons(), 0);
    form.Unload();
}

void FormsCore::mouseArgumentsInTwips() {
    ProbeForm form;
    form.Show();
    form.cmdProbe.mousePressed({forms::RightButton, forms::ShiftMask | forms::AltMask, 10, 2.5});
    QCOMPARE(form.lastShift, 5);
    QCOMPARE(form.lastX, 150.0f);
    QCOMPARE(form.lastY, 37.5f);
    // Buttons without a code (the side buttons) are no MouseDown of a handler's.
    form.heard.clear();
    form.cmdProbe.mousePressed({forms::NoButton, 0, 1, 1});
    form.cmdProbe.mouseReleased({forms::NoButton, 0, 1, 1});
    QCOMPARE(form.heard, std::vector<std::string>{});
    form.Unload();
}

void FormsCore::labelMouse_data() {
    QTest::addColumn<MouseCase>("mouseCase");
    for (const MouseCase& c : labelCases())
        QTest::newRow(c.name) << c;
}

void FormsCore::labelMouse() {
    QFETCH(MouseCase, mouseCase);
    ProbeForm form;
    form.Show();
    form.heard.clear();
    play(form.lblProbe, mouseCase.steps);
    QCOMPARE(form.heard, expected(mouseCase.raised));
    form.Unload();
}

void FormsCore::keysOfEachWindow_data() {
    QTest::addColumn<KeyCase>("keyCase");
    for (const KeyCase& c : keyCases())
        QTest::newRow(c.name) << c;
}

void FormsCore::keysOfEachWindow() {
    QFETCH(KeyCase, keyCase);
    frmMain main;
    frmHelp help;
    frmAbout about;
    forms::Form* form = &main;
    forms::CommandButton* button = &main.cmdPush;
    if (keyCase.form == FormKind::Help) {
        form = &help;
        button = &help.cmdExit;
    } else if (keyCase.form == FormKind::About) {
        form = &about;
        button = &about.cmdOK;
    }
    form->Show();
    // The one button of each window has the focus from the start.
    QVERIFY(contains(toolkit_.calls, std::string("setFocus ") + button->Name()));
    toolkit_.calls.clear();

    // What the back end hands the core for each key: Enter and Esc go to the form's key rule
    // with the focused button; Space clicks the focused button natively; Tab, with one
    // focusable control, keeps the focus where it is.
    switch (keyCase.key) {
    case Key::Enter:
    case Key::KeypadEnter:
        form->keyPressed(forms::FormKey::Enter, button);
        break;
    case Key::Escape:
        form->keyPressed(forms::FormKey::Escape, button);
        break;
    case Key::Space:
        button->clicked();
        break;
    case Key::Tab:
    case Key::ShiftTab:
        break;
    }
    const bool clicked = keyCase.key == Key::Space ||
                         contains(toolkit_.calls, std::string("animateClick ") + button->Name());
    QCOMPARE(clicked, keyCase.clicksButton);
    // The explanation and About windows close with their click; the main window never does, and
    // no key shows state 1.
    QCOMPARE(form->isLoaded(), keyCase.form == FormKind::Main || !keyCase.clicksButton);
    if (keyCase.form == FormKind::Main) {
        QVERIFY(!main.imgMasya1.isVisible());
        QVERIFY(!main.imgTransm1.isVisible());
    }
    toolkit_.endEvent();
    form->Unload();
}

void FormsCore::loadBuildsFrontFirstThenRaisesLoadThenShows() {
    ProbeForm form;
    form.Show();
    const std::vector<std::string> calls(toolkit_.calls.begin(), toolkit_.calls.begin() + 9);
    QCOMPARE(calls, (std::vector<std::string>{
                        "createForm Probe", "addMenuItem mnuProbe", "addCommandButton cmdProbe",
                        "addCommandButton cmdOther", "addLabel lblProbe", "addImage imgProbe",
                        "addLine linProbe",
                        // Load runs after the controls are built and before the window shows;
                        // the tab order is the command buttons' by tab index.
                        "showFirstTime Probe cmdOther cmdProbe", "setFocus cmdOther"}));
    QCOMPARE(form.heard, std::vector<std::string>{"Load"});
    QCOMPARE(forms::Runtime::loadedFormCount(), 1);
    form.Unload();
}

void FormsCore::showAgainOnlyBringsToFront() {
    ProbeForm form;
    form.Show();
    toolkit_.calls.clear();
    form.Show(0);
    QCOMPARE(toolkit_.calls, std::vector<std::string>{"bringToFront Probe"});
    QCOMPARE(form.heard, std::vector<std::string>{"Load"});
    form.Unload();
}

void FormsCore::unloadGoesAfterTheEventAndTheNextShowLoadsAfresh() {
    ProbeForm form;
    form.onMenu = [&form] { form.Unload(); };
    form.Show();
    form.imgProbe.setVisible(true);
    toolkit_.calls.clear();
    form.mnuProbe.chosen();
    // Unloaded at once, counted so; the window goes once the event is over.
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.cmdProbe.isLoaded());
    QCOMPARE(forms::Runtime::loadedFormCount(), 0);
    QCOMPARE(toolkit_.calls, std::vector<std::string>{"dispose Probe"});
    toolkit_.endEvent();
    QCOMPARE(toolkit_.calls.back(), std::string("destroyed Probe"));
    // A menu entry of an unloaded form raises nothing.
    form.mnuProbe.chosen();
    QCOMPARE(form.heard, (std::vector<std::string>{"Load", "mnuProbe"}));

    form.Show();
    QCOMPARE(form.heard, (std::vector<std::string>{"Load", "mnuProbe", "Load"}));
    QVERIFY(!form.imgProbe.isVisible()); // as designed, not as it was left
    form.Unload();
}

void FormsCore::aMouseButtonHeldAtUnloadIsForgotten() {
    ProbeForm form;
    form.Show();
    form.cmdProbe.mousePressed({forms::LeftButton, 0, 5, 5});
    form.Unload();
    form.Show();
    form.heard.clear();
    form.cmdProbe.mouseReleased({forms::LeftButton, 0, 5, 5});
    QCOMPARE(form.heard, std::vector<std::string>{});
    form.Unload();
}

void FormsCore::controlsOfAnUnloadedFormRaiseRunTimeError364() {
    ProbeForm form;
    int number = 0;
    try {
        form.imgProbe.setVisible(true);
    } catch (const forms::RuntimeError& error) {
        number = error.Number();
    }
    QCOMPARE(number, 364);
    QCOMPARE(form.hWnd(), forms::WindowHandle(0));
}

void FormsCore::theProgramEndsWithItsLastForm() {
    // The start-up form opens a second one; closing the first leaves the program running, and
    // closing the second ends it, with status 0.
    ProbeForm* startUp = nullptr;
    ProbeForm second;
    toolkit_.loopSteps = [&] {
        second.Show();
        startUp->closeBoxUsed();
        QCOMPARE(toolkit_.quitStatus, -1);
        second.closeBoxUsed();
    };
    const int status = forms::Runtime::run(0, nullptr, kelmoranProgram(), startRecording, [&] {
        auto form = std::make_unique<ProbeForm>();
        startUp = form.get();
        return form;
    });
    QCOMPARE(status, 0);
    QCOMPARE(std::count(toolkit_.calls.begin(), toolkit_.calls.end(), "quit 0"), 1);
    forms::Runtime::useToolkit(toolkit_);
}

void FormsCore::anUntrappedErrorOfAnyKindIsReportedAndEndsTheProgram_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("run-time error") << 0 << "Run-time error '364':\n\nno form";
    QTest::newRow("standard exception") << 1 << "Run-time error '0':\n\nout of range";
    QTest::newRow("anything else") << 2 << "Run-time error '0':\n\nUnknown error";
}

void FormsCore::anUntrappedErrorOfAnyKindIsReportedAndEndsTheProgram() {
    QFETCH(int, kind);
    QFETCH(QString, prompt);
    ProbeForm form;
    form.onMenu = [kind] {
        if (kind == 0)
            throw forms::RuntimeError(364, "no form");
        if (kind == 1)
            throw std::out_of_range("out of range");
        throw 42;
    };
    form.Show();
    form.mnuProbe.chosen();
    QCOMPARE(toolkit_.boxes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdU16String(toolkit_.boxes[0].prompt), prompt);
    QCOMPARE(QString::fromStdU16String(toolkit_.boxes[0].caption), QStringLiteral("Kelmoran"));
    form.Unload();
}

void FormsCore::aFormThatCannotLoadLeavesNothingLoaded() {
    class CrookedLineForm final : public forms::Form {
    public:
        CrookedLineForm()
            : Form({.Caption = u"Crooked"}),
              linCrooked(*this, {.Name = "linCrooked", .X1 = 0, .Y1 = 0, .X2 = 15, .Y2 = 15}),
              mnuCrooked(*this, {.Name = "mnuCrooked", .Caption = u"&Crooked"}) {}
        forms::Line linCrooked;
        forms::MenuItem mnuCrooked;
    } form;
    int number = 0;
    try {
        form.Show();
    } catch (const forms::RuntimeError& error) {
        number = error.Number();
    }
    QCOMPARE(number, 5);
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.mnuCrooked.isLoaded());
    QCOMPARE(forms::Runtime::loadedFormCount(), 0);
}

void FormsCore::framesStayOnTheScreen_data() {
    QTest::addColumn<int>("startUp");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");
    const QRect screen1024(0, 0, 1024, 768);
    // Windows that fit are placed exactly as designed: the main window centred (565 x 373 and
    // a 1-pixel frame with a 20-pixel title), the About window's inside at 156, 129.
    QTest::newRow("centred, fits")
        << int(forms::CenterScreen) << screen1024 << QSize(567, 394) << QPoint(228, 187);
    QTest::newRow("designed place, fits")
        << int(forms::StartUpManual) << screen1024 << QSize(395, 343) << QPoint(155, 108);
    // A panel at the top: centred on the whole screen, then kept below the panel.
    QTest::newRow("centred, below a top panel")
        << int(forms::CenterScreen) << QRect(0, 250, 1024, 518) << QSize(567, 394)
        << QPoint(228, 250);
    // Twice as large on a small screen: larger than the screen, the top left corner with the
    // title bar and the menu stays on it.
    QTest::newRow("centred, larger than the screen")
        << int(forms::CenterScreen) << QRect(0, 0, 320, 240) << QSize(567, 394) << QPoint(0, 0);
    QTest::newRow("designed place, past the right and bottom edges")
        << int(forms::StartUpManual) << QRect(0, 0, 480, 400) << QSize(395, 343) << QPoint(85, 57);
    QTest::newRow("designed place, larger than the screen")
        << int(forms::StartUpManual) << QRect(0, 0, 320, 240) << QSize(395, 343) << QPoint(0, 0);
}

void FormsCore::framesStayOnTheScreen() {
    QFETCH(int, startUp);
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    forms::FormDesign design{
        .ClientLeft = 2340, .ClientTop = 1935, .StartUpPosition = forms::StartUp(startUp)};
    const forms::ScreenArea screen{
        {0, 0, available.right() + 1, available.bottom() + 1},
        {available.x(), available.y(), available.width(), available.height()}};
    const std::optional<forms::Point> origin =
        forms::framePlacement(design, screen, {frame.width(), frame.height()}, {1, 21});
    QVERIFY(origin);
    QCOMPARE(QPoint(origin->x, origin->y), expected);

    design.StartUpPosition = forms::WindowsDefault;
    QVERIFY(!forms::framePlacement(design, screen, {frame.width(), frame.height()}, {1, 21}));
}

QTEST_APPLESS_MAIN(FormsCore)
#include "tst_forms_core.moc"
