// The main window's two states: what shows when a mouse button is held on the switch button,
// and that nothing else changes the state.
#include "FormTesting.h"
#include "demonstration/frmMain.h"
#include "forms/Runtime.h"
#include "forms/qt/QtAccess.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Sends mouse and key events to the switch button and checks which pictures the main window shows.
// stateOf reduces the visibility of the two state-1 pictures to a State, and the event tests
// compare it after a press or release. The picture tests compare grabbed pixels with the program's
// bitmaps, through asset and shownRegion. Mixed means that one picture has switched without the
// other; no test expects it, so a half-done switch fails the comparison.
enum class State { Zero, One, Mixed };

// Reads the state-1 pictures alone, because they lie in front and cover their twins. With
// imgMasya1 visible and imgTransm1 hidden the result is Mixed.
State stateOf(frmMain& form) {
    const bool masya = form.imgMasya1.isVisible();
    const bool transm = form.imgTransm1.isVisible();
    if (masya != transm)
        return State::Mixed;
    return masya ? State::One : State::Zero;
}

// Gives the bitmap in the same format as shownRegion, since images of different formats never
// compare equal. An unknown name gives a null image, which the callers' size checks catch.
QImage asset(const char* name) {
    return QImage(QStringLiteral(":/assets/%1").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// The part of the client area's picture where an image stands, cut to what the client shows.
QImage shownRegion(QWidget* client, const QRect& rect) {
    // QImage::copy fills whatever lies outside the image with blank pixels, so the rectangle is
    // cut to the client first. The character's 170 by 135 at x 400 in a client 565 wide becomes
    // 165 by 135.
    return client->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(rect.intersected(QRect(QPoint(0, 0), client->size())));
}

} // namespace

// A failed comparison leaves a test at once, perhaps between a press and its release. Since
// cleanup destroys the window and init builds another, the next test still begins in state zero.
class FrmMainStates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useQtToolkit(); }

    void init() {
        form_ = std::make_unique<frmMain>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
    }

    void cleanup() { form_.reset(); }

    void opensInStateZeroWithThePicturesOfStateZero() {
        QCOMPARE(stateOf(*form_), State::Zero);
        QVERIFY(form_->imgTransm0.isVisible());
        QVERIFY(form_->imgMasya0.isVisible());
        // Stored visible: only the Load handler hides the state-1 pictures.
        QVERIFY(form_->imgTransm1.design().Visible);
        QVERIFY(form_->imgMasya1.design().Visible);
    }

    void everyMouseButtonShowsStateOneWhileHeld_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void everyMouseButtonShowsStateOneWhileHeld() {
        QFETCH(Qt::MouseButton, button);
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        QTest::mousePress(push, button, {}, push->rect().center());
        QCOMPARE(stateOf(*form_), State::One);
        QTest::mouseRelease(push, button, {}, push->rect().center());
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    void releaseOutsideTheWindowEndsStateOne_data() {
        everyMouseButtonShowsStateOneWhileHeld_data();
    }

    void releaseOutsideTheWindowEndsStateOne() {
        QFETCH(Qt::MouseButton, button);
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        QTest::mousePress(push, button, {}, QPoint(5, 5));
        // The button stands at (16, 312), so this point is at client x 916, well past the right
        // edge at 565. The events still go to the button, as they do in Qt while a button pressed
        // on a widget is held.
        QTest::mouseMove(push, QPoint(900, -300));
        QCOMPARE(stateOf(*form_), State::One);
        QTest::mouseRelease(push, button, {}, QPoint(900, -300));
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    void aSecondButtonPressesAndReleasesOnItsOwn() {
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        const QPoint at = push->rect().center();
        QTest::mousePress(push, Qt::LeftButton, {}, at);
        QTest::mousePress(push, Qt::RightButton, {}, at);
        QCOMPARE(stateOf(*form_), State::One);
        // The state follows the latest event and not the number of buttons held, so this release
        // ends state one by itself.
        QTest::mouseRelease(push, Qt::RightButton, {}, at);
        QCOMPARE(stateOf(*form_), State::Zero); // although the left button is still held
        QTest::mouseRelease(push, Qt::LeftButton, {}, at);
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    void aPressElsewhereReleasedOverTheButtonChangesNothing() {
        QWidget* client = forms::qt::clientAreaOf(*form_);
        const QPoint overButton = forms::qt::widgetOf(form_->cmdPush)->geometry().center();
        // This is empty client area: right of the switch button, which ends at x 160, left of the
        // link at x 400, and below the circuit picture. The move and release go to the client too,
        // because the widget that got the press keeps the mouse.
        QTest::mousePress(client, Qt::LeftButton, {}, QPoint(300, 330));
        QTest::mouseMove(client, overButton);
        QTest::mouseRelease(client, Qt::LeftButton, {}, overButton);
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    // A double click arrives as a press, a release, a double-click event in place of the
    // second press, and a release.
    void theSecondPressOfADoubleClickShowsStateOneToo() {
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        QTest::mousePress(push, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(push, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(stateOf(*form_), State::Zero);
        // For a widget this sends the double-click event without a release, so state one lasts
        // until the release sent below.
        QTest::mouseDClick(push, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(stateOf(*form_), State::One);
        QTest::mouseRelease(push, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    // Mixes presses and releases of three buttons inside and outside the switch button and checks
    // the state after each event. held lists the buttons that are down, so the sequence never
    // presses a held button or releases a free one.
    void aLongRandomSequenceEndsInTheStateOfEachLastEvent() {
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        // The fixed seed gives the same sequence on every run, so a failure can be repeated.
        QRandomGenerator random(20270101);
        QList<Qt::MouseButton> held;
        for (int event = 0; event < 2000; ++event) {
            // The upper bounds are exclusive: x runs from -50 to 199 and y from -50 to 59, while
            // the button is 145 by 25, so points fall both on it and around it.
            const QPoint at(random.bounded(-50, 200), random.bounded(-50, 60));
            const Qt::MouseButton button = buttons[random.bounded(3)];
            // With nothing held the event must be a press, as there is nothing to release. A drawn
            // button that is already down forces a release; otherwise the choice is even. With all
            // three down the result is always a release.
            const bool press = !held.contains(button) && (held.isEmpty() || random.bounded(2) == 0);
            if (press) {
                // The first press has to land on the button, as a real one would; later presses
                // may fall outside while another button is held.
                QTest::mousePress(push, button, {}, held.isEmpty() ? QPoint(5, 5) : at);
                held.append(button);
            } else {
                // The button to release is drawn from those held and may differ from the one drawn
                // above. held cannot be empty here, because an empty list always leads to a press.
                const Qt::MouseButton released = held.takeAt(random.bounded(int(held.size())));
                QTest::mouseRelease(push, released, {}, at);
            }
            QCOMPARE(stateOf(*form_), press ? State::One : State::Zero);
        }
        // Up to three buttons may still be down after the loop. Releasing them brings the window
        // back to state zero whatever the last event was.
        while (!held.isEmpty())
            QTest::mouseRelease(push, held.takeLast(), {}, QPoint(5, 5));
        QCOMPARE(stateOf(*form_), State::Zero);
    }

    void theKeyboardNeverChangesTheState_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("space") << Qt::Key_Space;
        QTest::newRow("enter") << Qt::Key_Return;
        QTest::newRow("keypad enter") << Qt::Key_Enter;
        QTest::newRow("tab") << Qt::Key_Tab;
        QTest::newRow("backtab") << Qt::Key_Backtab;
    }

    void theKeyboardNeverChangesTheState() {
        QFETCH(Qt::Key, key);
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        // Checked first, since the test stands for a user typing with the focus on the button.
        QCOMPARE(QApplication::focusWidget(), push);
        QTest::keyPress(push, key);
        // Checked between press and release as well, because Space holds a button down until the
        // key comes up.
        QCOMPARE(stateOf(*form_), State::Zero);
        QTest::keyRelease(push, key);
        QTest::qWait(200); // Enter clicks through animateClick, which releases after a moment
        QCOMPARE(stateOf(*form_), State::Zero);
        QCOMPARE(QApplication::focusWidget(), push); // the one control that takes the focus
    }

    void tooltipsAreTheSameInBothStates_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("switch button") << "cmdPush" << QStringLiteral("Нажать для передачи \"1\"");
        QTest::newRow("character, state 0") << "imgMasya0" << QStringLiteral("Масяня");
        QTest::newRow("character, state 1") << "imgMasya1" << QStringLiteral("Масяня");
        QTest::newRow("web link") << "lblWebSite" << QStringLiteral("Сайт Vorduna");
    }

    void tooltipsAreTheSameInBothStates() {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        // imgMasya1 is hidden in state zero, but findChild still finds it and its tooltip is
        // already set.
        auto* widget = forms::qt::clientAreaOf(*form_)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), tooltip);
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        QTest::mousePress(push, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(widget->toolTip(), tooltip);
        QTest::mouseRelease(push, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // What the user sees is the right picture in each state: the client area's pixels where a
    // picture stands equal that picture's bitmap, less what the client's right edge cuts off.
    void theShownPicturesAreThoseOfTheState_data() {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("character");
        QTest::newRow("state 0") << false << "transm0.bmp"
                                 << "masya0.bmp";
        QTest::newRow("state 1") << true << "transm1.bmp"
                                 << "masya1.bmp";
    }

    void theShownPicturesAreThoseOfTheState() {
        QFETCH(bool, pressed);
        QFETCH(QString, circuit);
        QFETCH(QString, character);
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        if (pressed)
            QTest::mousePress(push, Qt::RightButton, {}, QPoint(5, 5));
        QWidget* client = forms::qt::clientAreaOf(*form_);
        const QImage circuitBitmap = asset(circuit.toLatin1().constData());
        const QImage characterBitmap = asset(character.toLatin1().constData());
        // Comparing sizes first makes a missing or wrong bitmap fail here and not as an
        // unexplained difference in pixels.
        QCOMPARE(circuitBitmap.size(), QSize(382, 265));
        QCOMPARE(characterBitmap.size(), QSize(170, 135));
        QCOMPARE(shownRegion(client, QRect(16, 16, 382, 265)), circuitBitmap);
        // The client shows x 400 to 564 of the character, so the bitmap loses its last 5 columns
        // before the comparison.
        QCOMPARE(shownRegion(client, QRect(400, 40, 170, 135)),
                 characterBitmap.copy(0, 0, 165, 135));
        if (pressed)
            QTest::mouseRelease(push, Qt::RightButton, {}, QPoint(5, 5));
    }

    void theTwoStatesLookDifferent() {
        QWidget* client = forms::qt::clientAreaOf(*form_);
        const QImage zero = client->grab().toImage();
        QWidget* push = forms::qt::widgetOf(form_->cmdPush);
        QTest::mousePress(push, Qt::MiddleButton, {}, QPoint(5, 5));
        const QImage one = client->grab().toImage();
        QTest::mouseRelease(push, Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(zero.copy(16, 16, 382, 265) != one.copy(16, 16, 382, 265));
        // The width is 165 and not 170: the grabbed image ends at x 565, and a wider copy would
        // only add the same blank columns to both sides.
        QVERIFY(zero.copy(400, 40, 165, 135) != one.copy(400, 40, 165, 135));
        // After the release the whole client area has to match the first picture, including the
        // button, which must no longer look pressed.
        QCOMPARE(client->grab().toImage(), zero);
    }

private:
    // Replaced for each test by init and destroyed by cleanup, so widget pointers taken from it
    // are valid within one test.
    std::unique_ptr<frmMain> form_;
};

QTEST_MAIN(FrmMainStates)
#include "tst_frmmain_states.moc"
