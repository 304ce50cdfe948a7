// The forms runtime's services, on a small form of the test's own: loading from the design,
// unloading and loading afresh, the events, the form-wide keys and untrapped errors.
#include "FormTesting.h"
#include "QtTexts.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/MenuItem.h"
#include "forms/MessageBox.h"
#include "forms/Runtime.h"
#include "forms/RuntimeError.h"
#include "forms/qt/QtAccess.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Counts what reaches its handlers.
class CountingForm final : public forms::Form {
public:
    // Positions and sizes are in twips, 15 to a pixel: a ClientWidth of 3000 becomes 200 pixels
    // and a Left of 150 becomes 10. The tests below hold the pixel results of these numbers, so a
    // change here has to be carried over to them. The TabIndex order differs from the order of the
    // buttons, which lets the focus test tell the two apart, and both images share one rectangle,
    // which the stacking check needs.
    CountingForm()
        : Form({.Caption = u"Проба",
                .BackColor = 0x00FFFFFF,
                .BorderStyle = forms::FixedSingle,
                .ClientLeft = 1500,
                .ClientTop = 3000,
                .ClientWidth = 3000,
                .ClientHeight = 1500}),
          cmdFirst(*this, {.Name = "cmdFirst",
                           .Left = 150,
                           .Top = 150,
                           .Width = 900,
                           .Height = 300,
                           .TabIndex = 1,
                           .Caption = u"Первая"}),
          cmdDefault(*this, {.Name = "cmdDefault",
                             .Left = 1200,
                             .Top = 150,
                             .Width = 900,
                             .Height = 300,
                             .TabIndex = 0,
                             .Caption = u"OK",
                             .Default = true}),
          cmdCancel(*this, {.Name = "cmdCancel",
                            .Left = 150,
                            .Top = 600,
                            .Width = 900,
                            .Height = 300,
                            .TabIndex = 2,
                            .Caption = u"Отмена",
                            .Cancel = true}),
          lblText(*this, {.Name = "lblText",
                          .Left = 1200,
                          .Top = 600,
                          .Width = 1500,
                          .Height = 300,
                          .Caption = u"Текст"}),
          imgFront(*this, {.Name = "imgFront",
                           .Left = 2250,
                           .Top = 150,
                           .Width = 300,
                           .Height = 300,
                           .Visible = false}),
          imgBack(*this,
                  {.Name = "imgBack", .Left = 2250, .Top = 150, .Width = 300, .Height = 300}),
          linSeparator(*this, {.Name = "linSeparator",
                               .X1 = 150,
                               .Y1 = 1200,
                               .X2 = 2850,
                               .Y2 = 1200,
                               .BorderColor = 0x00808080}),
          mnuFirst(*this, {.Name = "mnuFirst", .Caption = u"&Первое"}) {
        // The handlers are bound once, for the life of the object. They still hold after an
        // Unload() and a second Show(), when Form_Load runs again.
        Load.bind(this, &CountingForm::Form_Load);
        cmdFirst.Click.bind(this, &CountingForm::cmdFirst_Click);
        cmdDefault.Click.bind(this, &CountingForm::cmdDefault_Click);
        cmdCancel.Click.bind(this, &CountingForm::cmdCancel_Click);
        cmdFirst.MouseDown.bind(this, &CountingForm::cmdFirst_MouseDown);
        lblText.Click.bind(this, &CountingForm::lblText_Click);
        mnuFirst.Click.bind(this, &CountingForm::mnuFirst_Click);
    }

    // The controls are constructed in the order of these declarations, whatever the initializer
    // list says, and that order carries meaning: imgFront stands before imgBack and so lies in
    // front of it.
    forms::CommandButton cmdFirst;
    forms::CommandButton cmdDefault;
    forms::CommandButton cmdCancel;
    forms::Label lblText;
    forms::Image imgFront;
    forms::Image imgBack;
    forms::Line linSeparator;
    forms::MenuItem mnuFirst;

    // The counters belong to the object and not to the loaded window, so they keep their values
    // when the form is unloaded and shown again: loads then reads 2. They start afresh for each
    // test because init() makes a new form.
    int loads = 0;
    QStringList clicks;
    QList<QList<float>> mouseDowns;
    bool unloadOnFirstClick = false;
    bool failOnMenu = false;

private:
    void Form_Load() { ++loads; }
    // The click is recorded before the form unloads itself, and the unload happens while the
    // button's own click is still being handled.
    void cmdFirst_Click() {
        clicks << "cmdFirst";
        if (unloadOnFirstClick)
            Unload();
    }
    void cmdDefault_Click() { clicks << "cmdDefault"; }
    void cmdCancel_Click() { clicks << "cmdCancel"; }
    void lblText_Click() { clicks << "lblText"; }
    void mnuFirst_Click() {
        clicks << "mnuFirst";
        if (failOnMenu)
            imgFront.setVisible(true); // fails once the menu's handler has unloaded the form
    }
    // The four arguments go into one row of floats, so a series of presses can be compared as a
    // whole.
    void cmdFirst_MouseDown(int button, int shift, float x, float y) {
        mouseDowns.append({float(button), float(shift), x, y});
    }
};

// A deferred deletion waits for the event loop to come round. Sending those events here, for all
// objects, destroys the windows of unloaded forms at once, so that a test can check that they are
// gone.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class FormsRuntime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        // Message boxes are collected in boxes_ and answered with 1, with no user needed. The hook
        // captures this, so it may be called only while the test object lives.
        forms::setMessageBoxHook([this](const forms::MessageBoxRequest& request) {
            boxes_.append(shownBox(request));
            return 1;
        });
    }

    void init() {
        boxes_.clear();
        form_ = std::make_unique<CountingForm>();
        form_->Show();
        // Show() loads the form; the wait puts its window on the screen before a test sends input
        // to it or reads its geometry.
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
    }

    void cleanup() {
        // Some tests leave the form loaded and others unload it. In both cases the runtime must
        // count no loaded form once the object is gone.
        form_.reset();
        flushDeletes();
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
    }

    void loadingBuildsTheDesignInTwipsFrontFirst() {
        QCOMPARE(form_->loads, 1);
        QCOMPARE(forms::qt::windowOf(*form_)->windowTitle(), QStringLiteral("Проба"));
        QCOMPARE(forms::qt::clientAreaOf(*form_)->size(), QSize(200, 100));
        QCOMPARE(forms::qt::widgetOf(form_->cmdFirst)->geometry(), QRect(10, 10, 60, 20));
        // The client area of a manually placed form opens at its designed place.
        QCOMPARE(forms::qt::windowOf(*form_)->geometry().topLeft(), QPoint(100, 200));
        // The earlier image in the design lies in front of the later one.
        form_->imgFront.setVisible(true);
        // Both images cover x 150 to 169 and y 10 to 29, so the point (160, 15) hits both and
        // childAt() returns the one in front. It passes over hidden widgets, and imgFront is
        // designed hidden, so it had to be made visible first.
        QCOMPARE(forms::qt::clientAreaOf(*form_)->childAt(160, 15),
                 forms::qt::widgetOf(form_->imgFront));
        // X1 150 to X2 2850 is 2700 twips, or 180 pixels, at y 1200 / 15 = 80. The sample at (100,
        // 80) below therefore lies on the line.
        QCOMPARE(forms::qt::widgetOf(form_->linSeparator)->geometry(), QRect(10, 80, 180, 1));
        QCOMPARE(forms::qt::clientAreaOf(*form_)->grab().toImage().pixelColor(100, 80),
                 QColor(128, 128, 128));
        QCOMPARE(forms::Runtime::loadedFormCount(), 1);
    }

    // The expected path is cmdDefault (0), cmdFirst (1), cmdCancel (2), although cmdFirst comes
    // first in the design. The label takes no part in it.
    void focusStartsAtTheLowestTabIndexAndFollowsIt() {
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdDefault));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdFirst));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdCancel));
        QCOMPARE(forms::qt::widgetOf(form_->lblText)->focusPolicy(), Qt::NoFocus);
    }

    // An empty name in the first column stands for the window itself. The rows with Enter on a
    // focused button show that this button goes before the default one.
    void keysClickTheButtonsTheyBelongTo_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("space on the focused button")
            << "cmdFirst" << int(Qt::Key_Space) << "cmdFirst";
        QTest::newRow("enter on the focused button")
            << "cmdFirst" << int(Qt::Key_Return) << "cmdFirst";
        QTest::newRow("keypad enter on the focused button")
            << "cmdCancel" << int(Qt::Key_Enter) << "cmdCancel";
        QTest::newRow("esc anywhere is the cancel button")
            << "cmdFirst" << int(Qt::Key_Escape) << "cmdCancel";
        QTest::newRow("enter on the window is the default button")
            << "" << int(Qt::Key_Return) << "cmdDefault";
        QTest::newRow("esc on the window is the cancel button")
            << "" << int(Qt::Key_Escape) << "cmdCancel";
    }

    void keysClickTheButtonsTheyBelongTo() {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(QString, clicked);
        // The lookup by name works because a control's widget carries the control's Name as its
        // object name.
        QWidget* target = focused.isEmpty()
                              ? forms::qt::windowOf(*form_)
                              : forms::qt::clientAreaOf(*form_)->findChild<QWidget*>(focused);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        // The comparison is retried while events are processed, as the click may come after the
        // key event has returned. Comparing the whole list also catches a second button clicked by
        // the same key.
        QTRY_COMPARE(form_->clicks, QStringList{clicked});
    }

    void mouseDownCarriesButtonShiftAndPlaceInTwips() {
        QWidget* button = forms::qt::widgetOf(form_->cmdFirst);
        QTest::mousePress(button, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier,
                          QPoint(4, 6));
        QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(4, 6));
        QTest::mousePress(button, Qt::MiddleButton, Qt::ControlModifier, QPoint(0, 1));
        QTest::mouseRelease(button, Qt::MiddleButton, {}, QPoint(0, 1));
        // Right is 2 and middle is 4; Shift counts 1, Ctrl 2 and Alt 4, so Shift with Alt gives 5.
        // The place is relative to the button: (4, 6) in pixels is (60, 90) in twips.
        QCOMPARE(form_->mouseDowns, (QList<QList<float>>{{2, 5, 60, 90}, {4, 2, 0, 15}}));
        QVERIFY(form_->clicks.isEmpty()); // only the left button clicks
    }

    void aLabelClicksOnceForADoubleClick() {
        QWidget* label = forms::qt::widgetOf(form_->lblText);
        // The events of a double click are sent one by one: press, release, double click, release.
        // Only the first pair may count as a click, and the right click at the end adds none.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(form_->clicks, QStringList{"lblText"});
    }

    void unloadingFromItsOwnHandlerAndShowingAgainBuildsAfresh() {
        form_->unloadOnFirstClick = true;
        form_->imgFront.setVisible(true);
        QPointer<QWidget> oldButton = forms::qt::widgetOf(form_->cmdFirst);
        QTest::mouseClick(oldButton, Qt::LeftButton);
        QVERIFY(!form_->isLoaded());
        QCOMPARE(form_->hWnd(), quintptr(0));
        QVERIFY(!form_->cmdFirst.isLoaded());
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
        // The button is in the middle of its own click when the form unloads, so its widget may
        // outlast the call. After the pending deletions have run, the QPointer must have turned
        // null.
        flushDeletes();
        QVERIFY(oldButton.isNull());

        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
        QCOMPARE(form_->loads, 2);
        QVERIFY(!form_->imgFront.isVisible()); // as designed, not as last left
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdDefault));
        QVERIFY(form_->hWnd() != 0);
    }

    void showingALoadedFormOnlyBringsItToTheFront() {
        QWidget* window = forms::qt::windowOf(*form_);
        form_->Show();
        form_->Show();
        // The same window pointer and a load count of 1 show that neither call built the form
        // again.
        QCOMPARE(forms::qt::windowOf(*form_), window);
        QCOMPARE(form_->loads, 1);
        QCOMPARE(forms::Runtime::loadedFormCount(), 1);
    }

    void theCloseBoxUnloads() {
        forms::qt::windowOf(*form_)->close();
        QVERIFY(!form_->isLoaded());
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
    }

    void menuEntriesClickByMouseAndAccessKey() {
        auto* menuBar = forms::qt::windowOf(*form_)->findChild<QMenuBar*>();
        QVERIFY(menuBar);
        QTest::mouseClick(menuBar, Qt::LeftButton, {},
                          menuBar->actionGeometry(forms::qt::actionOf(form_->mnuFirst)).center());
        // The two codes are the capital and the small Cyrillic letter that follows the & in the
        // caption "&Первое". The key event carries both the key and the text it would type.
        QTest::sendKeyEvent(QTest::Press, forms::qt::windowOf(*form_), Qt::Key(0x041F),
                            QString(QChar(0x043F)), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, forms::qt::windowOf(*form_), Qt::Key(0x041F),
                            QString(QChar(0x043F)), Qt::AltModifier);
        // One entry comes from the mouse and one from Alt with the access key.
        QTRY_COMPARE(form_->clicks, (QStringList{"mnuFirst", "mnuFirst"}));
    }

    void aControlOfAnUnloadedFormRaisesARuntimeError() {
        form_->Unload();
        try {
            form_->imgFront.setVisible(true);
            QFAIL("no error raised");
        } catch (const forms::RuntimeError& error) {
            QCOMPARE(error.Number(), forms::RuntimeError::ObjectNotLoaded);
        }
    }

    void anUntrappedErrorIsReportedByTheRuntime() {
        form_->failOnMenu = true;
        form_->Unload();
        // Nothing here catches the error, so it has to stop inside raise(): the runtime turns it
        // into a message box, which the hook has put in boxes_.
        form_->mnuFirst.Click.raise(); // its handler touches a control of the unloaded form
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].prompt.startsWith("Run-time error '364'"), qPrintable(boxes_[0].prompt));
        QCOMPARE(boxes_[0].caption, QStringLiteral("Kelmoran"));
    }

private:
    QList<ShownBox> boxes_;
    std::unique_ptr<CountingForm> form_;
};

// The test class is defined in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(FormsRuntime)
#include "tst_forms_runtime.moc"
