// The explanation window: the window and its picture as they open, the one button that closes
// it, the keys and clicks that leave it alone, and a window as designed at every opening.
#include "FormTesting.h"
#include "forms/qt/QtAccess.h"

#include "forms/Runtime.h"
#include "info_windows/frmHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {} // namespace

// Opens a new frmHelp for each test and examines the Qt widgets behind it: size, flags, picture,
// focus and the ways it closes. init builds the form and calls open, which waits until the button
// has the focus, because the key tests send keys to the focused widget. cleanup unloads the form
// and deletes its widgets before the next test starts. The list of ways to close is shared by the
// closing test and the reopening test.
class FrmHelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useQtToolkit(); }

    void init() {
        form_ = std::make_unique<frmHelp>();
        open();
    }

    void cleanup() {
        // The order matters: the form unloads while it still exists, then widgets queued for
        // deletion go, then the form itself. The closing test gets here with its window already
        // closed, so Unload has to cope with that.
        form_->Unload();
        processDeferredDeletes();
        form_.reset();
    }

    void theWindowIsAFixedWhiteWindowWithOnlyACloseBox() {
        QWidget* window = forms::qt::windowOf(*form_);
        QWidget* client = forms::qt::clientAreaOf(*form_);
        QCOMPARE(window->windowTitle(), QStringLiteral("Пояснения"));
        QCOMPARE(client->size(), QSize(358, 237));
        QCOMPARE(client->mapTo(window, QPoint(0, 0)), QPoint(0, 0)); // no menu bar
        QCOMPARE(window->size(), QSize(358, 237));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(window->minimumSize(), QSize(358, 237));
        QCOMPARE(window->maximumSize(), QSize(358, 237));

        const QImage pixels = shown(client);
        // The points avoid both controls: the picture covers x 8 to 351 and y 8 to 191, the button
        // x 272 to 352 and y 208 to 232. So (355, 100) is the strip right of the picture and (200,
        // 215) the area left of the button.
        for (const QPoint empty :
             {QPoint(2, 2), QPoint(4, 230), QPoint(200, 215), QPoint(355, 100)})
            QCOMPARE(pixels.pixelColor(empty), QColor(Qt::white));

        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(window->windowType(), Qt::Window); // a window of its own, with a taskbar button
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->windowIcon().isNull());
        // The window manager chooses the place: the window never asks for one.
        QVERIFY(!window->testAttribute(Qt::WA_Moved));
    }

    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("cmdExit") << "cmdExit" << QRect(272, 208, 81, 25);
        QTest::newRow("Image1") << "Image1" << QRect(8, 8, 344, 184);
    }

    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        auto* widget = forms::qt::clientAreaOf(*form_)->findChild<QWidget*>(name);
        // findChild looks the widget up by object name and gives null when there is none, so this
        // check has to come before the widget is used.
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
        QVERIFY(widget->isVisible());
        QVERIFY(widget->toolTip().isEmpty());
    }

    void theButtonIsAPlainButtonWithNoAccessKey() {
        auto* button = qobject_cast<QPushButton*>(forms::qt::widgetOf(form_->cmdExit));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Понятно!"));
        QVERIFY(button->shortcut().isEmpty());
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels.
        QCOMPARE(button->font().pixelSize(), 11); // the default font, 8.25 points
        QVERIFY(!button->font().bold());
    }

    void thePictureShowsTheExplanationBitmapUnstretched() {
        // QImage equality also compares the pixel format, hence the conversion. A missing resource
        // gives a null image, which stays null through the conversion and leads to the skip below.
        const QImage bitmap =
            QImage(QStringLiteral(":/assets/help.bmp")).convertToFormat(QImage::Format_RGB32);
        if (bitmap.isNull())
            QSKIP("the explanation picture is not among the program's pictures yet");
        QCOMPARE(bitmap.size(), QSize(344, 184));
        auto* image = qobject_cast<QLabel*>(forms::qt::widgetOf(form_->Image1));
        QVERIFY(image);
        QVERIFY(!image->hasScaledContents());
        // The cut-out has the bitmap's own size and the label's designed place, so a picture that
        // is shifted or scaled by even one pixel fails here.
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)).copy(8, 8, 344, 184), bitmap);
    }

    void onlyTheButtonTakesTheFocus_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << 1;
        QTest::newRow("tab twice") << Qt::Key_Tab << Qt::KeyboardModifiers() << 2;
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, not as Key_Tab.
        QTest::newRow("shift+tab")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    }

    void onlyTheButtonTakesTheFocus() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, presses);
        checkFocusStaysOn(*form_, form_->cmdExit, key, modifiers, presses);
    }

    void theButtonClosesTheWindow_data() {
        QTest::addColumn<Close>("how");
        QTest::newRow("click") << Close::ButtonClick;
        QTest::newRow("space") << Close::Space;
        QTest::newRow("enter") << Close::Return;
        QTest::newRow("keypad enter") << Close::KeypadEnter;
        QTest::newRow("close box") << Close::CloseBox;
    }

    void theButtonClosesTheWindow() {
        QFETCH(Close, how);
        checkClosedBy(*form_, form_->cmdExit, how);
        // The picture is checked as well as the button, to show that closing unloads the other
        // control too.
        QVERIFY(!form_->Image1.isLoaded());
    }

    // Esc does not close the window: its button is no cancel button. Neither do other keys, nor
    // clicks anywhere but on the button, with any mouse button.
    void keysAndClicksElsewhereChangeNothing_data() {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::Key>("key");
        // A row with NoButton never uses its point, and a row with Key_unknown sends no key, so
        // each row tests either one key or one click.
        const QPoint none(-1, -1);
        QTest::newRow("esc") << none << Qt::NoButton << Qt::Key_Escape;
        QTest::newRow("letter") << none << Qt::NoButton << Qt::Key_X;
        QTest::newRow("picture, left") << QPoint(100, 60) << Qt::LeftButton << Qt::Key_unknown;
        QTest::newRow("picture, right") << QPoint(300, 180) << Qt::RightButton << Qt::Key_unknown;
        QTest::newRow("below the picture") << QPoint(100, 220) << Qt::LeftButton << Qt::Key_unknown;
        // Near misses: the button starts at x 272, four pixels right of this click, and its last
        // row is y 232, three above the click at y 235.
        QTest::newRow("left of the button")
            << QPoint(268, 220) << Qt::LeftButton << Qt::Key_unknown;
        QTest::newRow("below the button") << QPoint(300, 235) << Qt::LeftButton << Qt::Key_unknown;
        QTest::newRow("right border") << QPoint(355, 20) << Qt::MiddleButton << Qt::Key_unknown;
    }

    void keysAndClicksElsewhereChangeNothing() {
        QFETCH(QPoint, click);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::Key, key);
        // Taken before the event, so that a pressed look or a moved focus frame left behind shows
        // up as a difference at the end.
        const QImage before = shown(forms::qt::clientAreaOf(*form_));
        if (button != Qt::NoButton)
            clickAt(*form_, click, button);
        if (key != Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::qWait(250); // longer than a button's animated click
        QVERIFY(form_->isLoaded());
        QVERIFY(forms::qt::windowOf(*form_)->isVisible());
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdExit));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)), before);
    }

    // Whatever happened to the last window, the next show builds it anew as designed: fresh
    // widgets, the focus on the button, the same look, and no place of its own.
    void eachShowAfterACloseGivesTheDesignedWindow_data() { theButtonClosesTheWindow_data(); }

    void eachShowAfterACloseGivesTheDesignedWindow() {
        QFETCH(Close, how);
        // The reference picture is taken before the window is moved and Tab is pressed, so it
        // shows the first opening undisturbed.
        const QImage designed = shown(forms::qt::clientAreaOf(*form_));
        // A QPointer turns null when its widget is destroyed, which tells a deleted button from
        // one that is merely hidden.
        const QPointer<QWidget> oldButton = forms::qt::widgetOf(form_->cmdExit);
        // Moving a widget sets WA_Moved, so the check after reopening fails if the old window or
        // its position is carried over.
        forms::qt::windowOf(*form_)->move(forms::qt::windowOf(*form_)->pos() + QPoint(120, 90));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        closeBy(*form_, form_->cmdExit, how);
        QTRY_VERIFY(!form_->isLoaded());
        // A widget queued for deletion lives on until its deferred delete is processed, so this
        // has to run before oldButton is checked.
        processDeferredDeletes();
        QVERIFY(oldButton.isNull());

        open();
        // A failed QVERIFY inside open returns from open alone. Without this test the code below
        // would go on with a window that may not be ready.
        if (QTest::currentTestFailed())
            return;
        QWidget* window = forms::qt::windowOf(*form_);
        QVERIFY(!window->testAttribute(Qt::WA_Moved));
        QCOMPARE(window->size(), QSize(358, 237));
        QCOMPARE(forms::qt::widgetOf(form_->cmdExit)->geometry(), QRect(272, 208, 81, 25));
        QCOMPARE(forms::qt::widgetOf(form_->Image1)->geometry(), QRect(8, 8, 344, 184));
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdExit));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)), designed);
        // Each matching title adds one, so a first window left behind beside the new one would
        // give 2.
        int titled = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            titled += topLevel->windowTitle() == QStringLiteral("Пояснения");
        QCOMPARE(titled, 1);
    }

private:
    // Activation and focus arrive through events after Show returns, so both are waited for. Used
    // for the first opening and for the reopening after a close.
    void open() {
        form_->Show(0);
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*form_)));
        QTRY_COMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdExit));
    }

    // Created in init and null again after cleanup; the same form object is reused when a test
    // reopens the window.
    std::unique_ptr<frmHelp> form_;
};

QTEST_MAIN(FrmHelpTest)
#include "tst_frmhelp.moc"
