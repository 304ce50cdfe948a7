// The About window: the window, its picture, texts and separator as they open, the button that
// Enter and Esc press, the clicks that leave it alone, its web link, and its designed place at
// every opening.
#include "FormTesting.h"
#include "QtTexts.h"
#include "ShellRecorder.h"
#include "forms/qt/QtAccess.h"

#include "forms/MessageBox.h"
#include "forms/Runtime.h"
#include "info_windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The space at the end belongs to the expected text, since the label's text is compared exactly.
const QString Disclaimer = QStringLiteral(
    "Назначение программы - наглядная иллюстрация принципа Kelmoran на расстояние. ");
const QString Audience = QStringLiteral("Для школьников и абитуриентов.");
// Screen position, in pixels, of the client area's top left corner when the window opens.
const QPoint DesignedPlace(156, 129);

// Only direct children of the client area are searched. The result is null when there is no
// picture, so callers that use it must allow for that.
QWidget* backgroundPicture(frmAbout& form) {
    return forms::qt::clientAreaOf(form)->findChild<QWidget*>(QStringLiteral("Picture"),
                                                              Qt::FindDirectChildrenOnly);
}

} // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        recorder_ = &ShellRecorder::installed();
        // This form is expected to show no message boxes. One that appears is logged with its text
        // and answered with 1, so the test can run on, and cleanup() then fails on the count. The
        // lambda needs no capture because the counter is static.
        forms::setMessageBoxHook([](const forms::MessageBoxRequest& request) {
            qWarning("unexpected message box: %s", qPrintable(shownBox(request).prompt));
            ++unexpectedBoxes;
            return 1;
        });
    }

    void init() {
        recorder_->requests.clear();
        // The answer for a launch that works; aFailedLaunchIsSilentAndTheNextClickTriesAgain sets
        // another one for itself.
        recorder_->answer = 42;
        unexpectedBoxes = 0;
        form_ = std::make_unique<frmAbout>();
        open();
    }

    // The form is unloaded even when the test has closed it already. The widgets' pending
    // deletions run while the form object still exists, and the object goes last.
    void cleanup() {
        form_->Unload();
        processDeferredDeletes();
        form_.reset();
        QCOMPARE(unexpectedBoxes, 0);
    }

    void theWindowIsAFixedWhiteWindowWithOnlyACloseBox() {
        QWidget* window = forms::qt::windowOf(*form_);
        QWidget* client = forms::qt::clientAreaOf(*form_);
        QCOMPARE(window->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(client->size(), QSize(393, 322));
        QCOMPARE(client->mapTo(window, QPoint(0, 0)), QPoint(0, 0)); // no menu bar
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(window->minimumSize(), QSize(393, 322));
        QCOMPARE(window->maximumSize(), QSize(393, 322));

        // The points follow from the designed rectangles. The picture ends at x 380 and y 225, so
        // (388, 100) and (200, 232) lie just outside it; lblDisclaimer ends at x 265 and the
        // button starts at x 300, with (282, 275) between them; (392, 321) is the last pixel of
        // the window.
        const QImage pixels = shown(client);
        // Right of the picture, below it, between the texts and the button, in the corner.
        for (const QPoint empty : {QPoint(388, 100), QPoint(200, 232), QPoint(282, 275),
                                   QPoint(392, 321), QPoint(0, 321)})
            QCOMPARE(pixels.pixelColor(empty), QColor(Qt::white));

        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!form_->design().ShowInTaskbar);
    }

    // The rectangles are in pixels of the client area. Other tests choose their click points and
    // sample points from them, so a control that moves here moves those points too.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("cmdOK") << "cmdOK" << QRect(300, 256, 84, 23);
        QTest::newRow("lblWebSite") << "lblWebSite" << QRect(232, 296, 169, 25);
        QTest::newRow("Label1") << "Label1" << QRect(8, 296, 193, 17);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(8, 251, 258, 39);
        QTest::newRow("background picture") << "Picture" << QRect(0, 0, 381, 226);
    }

    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        auto* widget = forms::qt::clientAreaOf(*form_)->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
        QVERIFY(widget->isVisible());
    }

    void theWebLinkIsCutOffByTheRightEdgeButItsTextShows() {
        auto* link = qobject_cast<QLabel*>(forms::qt::widgetOf(form_->lblWebSite));
        const int clientWidth = forms::qt::clientAreaOf(*form_)->width();
        // QRect::right() is the last column inside, 232 + 169 - 1 = 400. Adding 1 gives the edge
        // at 401, which is 8 pixels beyond the client width of 393.
        QCOMPARE(link->geometry().right() + 1 - clientWidth, 8);
        QCOMPARE(link->text(), QStringLiteral("https://vorduna.example/"));
        QVERIFY(link->font().bold());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // A standard cursor shape reports a hot spot of (0, 0), so this value also shows that the
        // cursor is a picture.
        QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
        QCOMPARE(link->toolTip(), QStringLiteral("Сайт Vorduna"));
        // The text has to fit into the visible part of the label, 393 - 232 = 161 pixels, and not
        // just into its full 169.
        QVERIFY(QFontMetrics(link->font()).horizontalAdvance(link->text()) <=
                clientWidth - link->x());
    }

    void theTextsShowInFullInTheirBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("Label1") << "Label1" << Audience << 1;
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << Disclaimer << 2;
    }

    // Both labels wrap at word boundaries in the default font, black on white; each line of the
    // wrapped text fits the box's width and all lines fit its height.
    void theTextsShowInFullInTheirBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, lines);
        auto* label = forms::qt::clientAreaOf(*form_)->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels.
        QCOMPARE(label->font().pixelSize(), 11); // the default font, 8.25 points
        QVERIFY(!label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(label->focusPolicy() == Qt::NoFocus);

        const QFontMetrics metrics(label->font());
        const QRect box(QPoint(0, 0), label->size());
        // The height of 1000 only leaves room for the wrapping; the width is the limit that
        // counts. A single word wider than the box would still stick out, which the width check
        // below catches.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, box.width(), 1000), Qt::TextWordWrap, text);
        QVERIFY2(wrapped.width() <= box.width(), qPrintable(QString::number(wrapped.width())));
        QVERIFY2(wrapped.height() <= box.height(), qPrintable(QString::number(wrapped.height())));
        QCOMPARE(wrapped.height() / metrics.lineSpacing(), lines);
        // The label's own layout is asked as well, since it may need more room than the bare text
        // measured above.
        QVERIFY(label->heightForWidth(box.width()) <= box.height());
    }

    // One button holds both roles, so Enter and Esc lead to the same click. An empty shortcut
    // means that the caption sets no access key.
    void theButtonIsDefaultAndCancelWithNoAccessKey() {
        auto* button = qobject_cast<QPushButton*>(forms::qt::widgetOf(form_->cmdOK));
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QVERIFY(button->shortcut().isEmpty());
        QVERIFY(form_->cmdOK.isDefault() && form_->cmdOK.isCancel());
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(button->font().pixelSize(), 11);
    }

    void thePictureLiesBehindEveryControl() {
        // The format is fixed so that the comparison with the window's pixels does not depend on
        // how the bitmap file stores its colours.
        const QImage bitmap =
            QImage(QStringLiteral(":/assets/about.bmp")).convertToFormat(QImage::Format_RGB32);
        if (bitmap.isNull())
            QSKIP("the About picture is not among the program's pictures yet");
        QCOMPARE(bitmap.size(), QSize(381, 226));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)).copy(0, 0, 381, 226), bitmap);
        // Lowest in the stacking order: every control lies in front of it.
        const QList<QWidget*> children =
            forms::qt::clientAreaOf(*form_)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // No control in the table of rectangles overlaps the picture, so the pixels alone would
        // not show what lies in front. Qt keeps sibling widgets in stacking order with the lowest
        // first, so the first child is the one at the back.
        QCOMPARE(children.first(), backgroundPicture(*form_));
    }

    // The grey line lies in front of the white one, which is wider and reaches further right:
    // on the white window the user sees one grey line, one pixel high, from x 8 to x 383.
    void theSeparatorShowsAsOneGreyLineOnePixelHigh() {
        // Each column is checked from two rows above the line to two rows below it. This catches a
        // line that is too thick or in the wrong row, and the columns from 384 on catch a white
        // line that has come out grey.
        const QImage pixels = shown(forms::qt::clientAreaOf(*form_));
        const QColor grey(128, 128, 128);
        for (int x = 0; x < 393; ++x) {
            const QColor expected = x >= 8 && x < 384 ? grey : QColor(Qt::white);
            QCOMPARE(pixels.pixelColor(x, 240), expected);
            for (int y : {238, 239, 241, 242})
                QCOMPARE(pixels.pixelColor(x, y), QColor(Qt::white));
        }
        // childAt() returns the topmost widget at a point, so the element of Line1 with index 1 is
        // the one in front.
        QCOMPARE(forms::qt::clientAreaOf(*form_)->childAt(100, 240),
                 forms::qt::widgetOf(form_->Line1(1)));
    }

    // Shift+Tab reaches a widget as Key_Backtab together with the Shift modifier, so both are
    // given.
    void theFocusStaysOnTheButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << 1;
        QTest::newRow("tab thrice") << Qt::Key_Tab << Qt::KeyboardModifiers() << 3;
        QTest::newRow("shift+tab")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("shift+tab thrice")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3;
    }

    void theFocusStaysOnTheButton() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, presses);
        checkFocusStaysOn(*form_, form_->cmdOK, key, modifiers, presses);
    }

    // eachOpeningIsAtTheDesignedPlace runs over this table too, so a way of closing added here is
    // also tried there.
    void theButtonClosesTheWindow_data() {
        QTest::addColumn<Close>("how");
        QTest::newRow("click") << Close::ButtonClick;
        QTest::newRow("space") << Close::Space;
        QTest::newRow("enter") << Close::Return;
        QTest::newRow("keypad enter") << Close::KeypadEnter;
        QTest::newRow("esc") << Close::Escape;
        QTest::newRow("close box") << Close::CloseBox;
    }

    void theButtonClosesTheWindow() {
        QFETCH(Close, how);
        checkClosedBy(*form_, form_->cmdOK, how);
        // Closing the window must not start the web link.
        QVERIFY(recorder_->requests.isEmpty());
    }

    // Enter presses the default button and Esc the cancel button wherever in the window the key
    // arrives, not only on the button.
    void enterAndEscCloseTheWindowFromAnywhereInIt_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("esc on Label1") << "Label1" << Qt::Key_Escape;
        QTest::newRow("enter on Label1") << "Label1" << Qt::Key_Return;
        QTest::newRow("esc on lblDisclaimer") << "lblDisclaimer" << Qt::Key_Escape;
        QTest::newRow("enter on lblWebSite") << "lblWebSite" << Qt::Key_Return;
        QTest::newRow("esc on the picture") << "Picture" << Qt::Key_Escape;
        QTest::newRow("enter on the client area") << "clientArea" << Qt::Key_Return;
        QTest::newRow("esc on the window") << "" << Qt::Key_Escape;
        QTest::newRow("keypad enter on the window") << "" << Qt::Key_Enter;
    }

    void enterAndEscCloseTheWindowFromAnywhereInIt() {
        QFETCH(QString, target);
        QFETCH(Qt::Key, key);
        QWidget* window = forms::qt::windowOf(*form_);
        // The search starts at the window, not at the client area, because the client area is
        // itself one of the targets. An empty name stands for the window.
        QWidget* widget = target.isEmpty() ? window : window->findChild<QWidget*>(target);
        QVERIFY(widget);
        // The key goes straight to the widget, whether it can take the focus or not. Keypad Enter
        // also carries the keypad modifier, as it does on a real keyboard.
        QTest::keyClick(widget, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_VERIFY(!form_->isLoaded());
        QVERIFY(recorder_->requests.isEmpty());
    }

    // Several points sit close to an edge. (380, 225) is the last pixel of the picture; (198, 310)
    // is still inside Label1, which ends at x 200 and y 312; (385, 240) is just past the grey
    // line's end at x 383; (220, 310) lies between Label1 and the link, which starts at x 232.
    void clicksBesideTheButtonAndTheLinkChangeNothing_data() {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("picture") << QPoint(100, 100);
        QTest::newRow("picture's corner") << QPoint(380, 225);
        QTest::newRow("Label1") << QPoint(20, 304);
        QTest::newRow("Label1, beside its text") << QPoint(198, 310);
        QTest::newRow("lblDisclaimer") << QPoint(20, 256);
        QTest::newRow("lblDisclaimer, below its text") << QPoint(200, 286);
        QTest::newRow("separator") << QPoint(100, 240);
        QTest::newRow("separator's white end") << QPoint(385, 240);
        QTest::newRow("right of the picture") << QPoint(388, 100);
        QTest::newRow("between texts and button") << QPoint(282, 275);
        QTest::newRow("left of the link") << QPoint(220, 310);
        QTest::newRow("below Label1") << QPoint(100, 318);
    }

    void clicksBesideTheButtonAndTheLinkChangeNothing() {
        QFETCH(QPoint, where);
        // The focus has settled in open(), so this image is the resting state. Any lasting change
        // in the drawing, such as a moved focus mark, shows up in the comparison at the end.
        const QImage before = shown(forms::qt::clientAreaOf(*form_));
        clickAt(*form_, where);
        QTest::qWait(250); // longer than a button's animated click
        QVERIFY(form_->isLoaded());
        QVERIFY(forms::qt::windowOf(*form_)->isVisible());
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
        QVERIFY(recorder_->requests.isEmpty());
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)), before);
    }

    // The label reacts over its whole box and not only on its letters: x 232 to the window's edge,
    // y 296 to 320. That takes in (390, 302) and (260, 319).
    void eachClickOnTheLinkOpensTheSiteWithThisWindowAsParent_data() {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("clicks");
        QTest::newRow("on the text") << QPoint(240, 302) << 1;
        QTest::newRow("twice on the text") << QPoint(240, 302) << 2;
        QTest::newRow("three times") << QPoint(300, 302) << 3;
        QTest::newRow("beside the text") << QPoint(390, 302) << 1;
        QTest::newRow("below the text") << QPoint(260, 319) << 1;
    }

    void eachClickOnTheLinkOpensTheSiteWithThisWindowAsParent() {
        QFETCH(QPoint, where);
        QFETCH(int, clicks);
        // Makes sure that the point really hits the link, so that a wrong point fails here and not
        // as a missing request.
        QCOMPARE(forms::qt::clientAreaOf(*form_)->childAt(where),
                 forms::qt::widgetOf(form_->lblWebSite));
        const QImage before = shown(forms::qt::clientAreaOf(*form_));
        for (int i = 0; i < clicks; ++i)
            clickAt(*form_, where);
        // The count is compared without retrying, so each request must have been made by the time
        // its click returns.
        QCOMPARE(recorder_->requests.size(), clicks);
        for (const ShellRequest& request : recorder_->requests) {
            QVERIFY(request.hwnd != 0);
            QCOMPARE(request.hwnd, form_->hWnd());
            QCOMPARE(request.hwnd, static_cast<quintptr>(forms::qt::windowOf(*form_)->winId()));
            QCOMPARE(request.operation, QByteArray("Open"));
            QCOMPARE(request.file, QByteArray("https://vorduna.example/"));
            // Null is recorded apart from an empty string, and the call has to pass null.
            QVERIFY(request.parametersNull);
            QVERIFY(request.directoryNull);
            QCOMPARE(request.showCommand, 1);
        }
        // The wait gives a late reaction time to appear before the window, the focus and the
        // pixels are checked.
        QTest::qWait(250);
        QVERIFY(form_->isLoaded());
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)), before);
    }

    void aFailedLaunchIsSilentAndTheNextClickTriesAgain() {
        recorder_->answer = 2; // the shell found nothing to open the address with
        clickAt(*form_, QPoint(240, 302));
        QCOMPARE(recorder_->requests.size(), 1);
        QVERIFY(form_->isLoaded());
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
        clickAt(*form_, QPoint(240, 302));
        QCOMPARE(recorder_->requests.size(), 2);
        // cleanup() checks this as well; checking it here ties a failure to the launch.
        QCOMPARE(unexpectedBoxes, 0);
        // The window goes on working: Esc still closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!form_->isLoaded());
    }

    // The client area opens at its designed place, wherever the last window was moved to.
    void eachOpeningIsAtTheDesignedPlace_data() { theButtonClosesTheWindow_data(); }

    void eachOpeningIsAtTheDesignedPlace() {
        QFETCH(Close, how);
        QCOMPARE(forms::qt::windowOf(*form_)->geometry().topLeft(), DesignedPlace);
        const QImage designed = shown(forms::qt::clientAreaOf(*form_));
        const QPointer<QWidget> oldButton = forms::qt::widgetOf(form_->cmdOK);
        forms::qt::windowOf(*form_)->move(420, 300);
        // The window system may carry out a move later than the call, so the new position is
        // waited for. Without it, the reopening would not prove that the place was reset.
        QTRY_COMPARE(forms::qt::windowOf(*form_)->pos(), QPoint(420, 300));
        closeBy(*form_, form_->cmdOK, how);
        QTRY_VERIFY(!form_->isLoaded());
        processDeferredDeletes();
        QVERIFY(oldButton.isNull());

        open();
        // A failed check inside open() returns only from open(), so this test has to stop itself
        // before it uses a window that may not be there.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(forms::qt::windowOf(*form_)->geometry().topLeft(), DesignedPlace);
        QCOMPARE(forms::qt::clientAreaOf(*form_)->mapToGlobal(QPoint(0, 0)), DesignedPlace);
        QCOMPARE(forms::qt::windowOf(*form_)->size(), QSize(393, 322));
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form_)), designed);
        // Each match adds 1, so a total of 1 means that the earlier window is gone and that the
        // form has opened just one new one.
        int titled = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            titled += topLevel->windowTitle() == QStringLiteral("О программе");
        QCOMPARE(titled, 1);
    }

    // A show while the window is open only brings it to the front: it stays where it was moved.
    void aShowWhileOpenLeavesTheWindowWhereItIs() {
        // The pointer is kept to show that the second Show() uses the same window and does not
        // build another at the designed place.
        QWidget* window = forms::qt::windowOf(*form_);
        window->move(420, 300);
        QTRY_COMPARE(window->pos(), QPoint(420, 300));
        form_->Show(0);
        QCOMPARE(forms::qt::windowOf(*form_), window);
        QCOMPARE(window->pos(), QPoint(420, 300));
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
    }

private:
    // Shared by init() and the reopening test. The application has no focus widget until one of
    // its windows is active, so the activation is waited for first and the focus on the button
    // after it.
    void open() {
        form_->Show(0);
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*form_)));
        QTRY_COMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdOK));
    }

    static inline int unexpectedBoxes = 0;
    // Not owned: it points to the recorder that ShellRecorder::installed() returns by reference.
    ShellRecorder* recorder_ = nullptr;
    std::unique_ptr<frmAbout> form_;
};

QTEST_MAIN(FrmAboutTest)
#include "tst_frmabout.moc"
