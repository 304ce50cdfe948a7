// The main window as designed: its window, its controls' places, stacking and focus, the
// web-link label's look, and the icon.
#include "FormTesting.h"
#include "demonstration/frmMain.h"
#include "forms/Runtime.h"
#include "forms/qt/QtAccess.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

// Compares a newly shown frmMain with fixed design values for its frame, icon, layout, stacking,
// focus, captions and colours. init builds and shows the window anew for each test, so the
// stacking test can make hidden pictures visible without affecting the others. Expected positions
// are pixels within the client area, which starts below the menu bar.
class FrmMainDesign : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useQtToolkit(); }

    void init() {
        form_ = std::make_unique<frmMain>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
    }

    void cleanup() { form_.reset(); }

    void theWindowIsFixedWithAWhiteClientAreaBelowItsMenuBar() {
        QWidget* window = forms::qt::windowOf(*form_);
        QWidget* client = forms::qt::clientAreaOf(*form_);
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelmoran"));
        QCOMPARE(client->size(), QSize(565, 354));
        auto* menuBar = window->findChild<QMenuBar*>();
        QVERIFY(menuBar);
        // The menu bar's height depends on the style and font, so it is read from the widget and
        // the window's height is worked out from it.
        QCOMPARE(client->mapTo(window, QPoint(0, 0)), QPoint(0, menuBar->height()));
        QCOMPARE(window->size(), QSize(565, 354 + menuBar->height()));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The sampled point is bare background: the circuit picture ends at x 397, the character
        // at y 174, and the link starts at y 327.
        QCOMPARE(client->grab().toImage().pixelColor(560, 200), QColor(Qt::white));

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!window->parentWidget());
    }

    void theWindowOpensCentredOnTheScreen() {
        const QRect screen = forms::qt::windowOf(*form_)->screen()->geometry();
        const QRect frame = forms::qt::windowOf(*form_)->frameGeometry();
        // QRect::center rounds to whole pixels, so a properly centred frame may still be one pixel
        // off. The frame is measured, title bar included, and not the client area.
        QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1,
                 qPrintable(QString::number(frame.x())));
        QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 1,
                 qPrintable(QString::number(frame.y())));
    }

    void theIconHasBothSizes() {
        const QIcon icon = forms::qt::windowOf(*form_)->windowIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 qPrintable(QString::number(sizes.size())));
    }

    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("cmdPush") << "cmdPush" << QRect(16, 312, 145, 25);
        QTest::newRow("lblWebSite") << "lblWebSite" << QRect(400, 327, 169, 25);
        // Both pictures of a pair have the same rectangle, so whichever lies in front hides its
        // twin completely.
        QTest::newRow("imgTransm1") << "imgTransm1" << QRect(16, 16, 382, 265);
        QTest::newRow("imgTransm0") << "imgTransm0" << QRect(16, 16, 382, 265);
        QTest::newRow("imgMasya1") << "imgMasya1" << QRect(400, 40, 170, 135);
        QTest::newRow("imgMasya0") << "imgMasya0" << QRect(400, 40, 170, 135);
    }

    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        // findChild also returns hidden widgets. The state-1 pictures are hidden after opening, so
        // unlike their place their visibility is not checked here.
        auto* widget = forms::qt::clientAreaOf(*form_)->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
        // The web link is a QLabel too but has no picture, so the name prefix keeps it out of the
        // pixmap checks.
        if (auto* image = qobject_cast<QLabel*>(widget); image && name.startsWith("img")) {
            QCOMPARE(image->pixmap().size(), pixels.size()); // shown at the bitmap's own size
            QVERIFY(!image->hasScaledContents());
        }
    }

    void theRightEdgeCutsOffTheCharacterAndTheLink() {
        const int clientWidth = forms::qt::clientAreaOf(*form_)->width();
        // QRect::right is x + width - 1, so adding 1 gives the edge just past the widget: 400 +
        // 170 = 570, which is 5 beyond the client width of 565. The link ends at 400 + 169 = 569,
        // 4 beyond.
        QCOMPARE(forms::qt::widgetOf(form_->imgMasya0)->geometry().right() + 1 - clientWidth, 5);
        QCOMPARE(forms::qt::widgetOf(form_->imgMasya1)->geometry().right() + 1 - clientWidth, 5);
        QCOMPARE(forms::qt::widgetOf(form_->lblWebSite)->geometry().right() + 1 - clientWidth, 4);
    }

    void stateOnePicturesLieInFrontOfTheirTwins() {
        QWidget* client = forms::qt::clientAreaOf(*form_);
        const QPoint inCircuit(200, 150);
        const QPoint inCharacter(480, 100);
        // childAt skips hidden widgets and returns the topmost visible one, so the state-0
        // pictures are found while their twins are hidden.
        QCOMPARE(client->childAt(inCircuit), forms::qt::widgetOf(form_->imgTransm0));
        QCOMPARE(client->childAt(inCharacter), forms::qt::widgetOf(form_->imgMasya0));
        // The state-0 pictures stay visible here. The answers below change only because the
        // state-1 pictures are stacked above them.
        form_->imgTransm1.setVisible(true);
        form_->imgMasya1.setVisible(true);
        QCOMPARE(client->childAt(inCircuit), forms::qt::widgetOf(form_->imgTransm1));
        QCOMPARE(client->childAt(inCharacter), forms::qt::widgetOf(form_->imgMasya1));
    }

    void onlyTheSwitchButtonTakesTheFocus() {
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdPush));
        for (QWidget* widget : forms::qt::clientAreaOf(*form_)->findChildren<QWidget*>())
            if (widget != forms::qt::widgetOf(form_->cmdPush))
                QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        // The menu bar lies outside the client area, so the loop above does not reach it.
        QVERIFY(forms::qt::windowOf(*form_)->findChild<QMenuBar*>()->focusPolicy() == Qt::NoFocus);
    }

    void theSwitchButtonShowsItsCaptionWithNoAccessKey() {
        auto* push = qobject_cast<QPushButton*>(forms::qt::widgetOf(form_->cmdPush));
        QCOMPARE(push->text(), QStringLiteral("Замкнуть рубильник"));
        // An ampersand in a button's text would make the next letter an Alt shortcut.
        QVERIFY(!push->text().contains('&'));
        QVERIFY(!push->isDefault());
        QVERIFY(!push->autoDefault());
        // With no Click handler, a completed click has no effect of its own, whether it comes from
        // the mouse or the keyboard.
        QVERIFY(!form_->cmdPush.Click.isHandled());
    }

    void theWebLinkIsBoldBlueOnWhiteWithTheLinkCursor() {
        auto* link = qobject_cast<QLabel*>(forms::qt::widgetOf(form_->lblWebSite));
        QCOMPARE(link->text(), QStringLiteral("https://vorduna.example/"));
        QVERIFY(link->font().bold());
        QVERIFY(!link->font().underline() && !link->font().italic() && !link->font().strikeOut());
        QCOMPARE(link->font().pixelSize(), 11); // 8.25 points at 96 dots per inch
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->palette().color(QPalette::Window), QColor(255, 255, 255));
        // A child label paints its Window colour only with this flag set; without it the white
        // checked above would never be drawn.
        QVERIFY(link->autoFillBackground());
        // Qt reports BitmapCursor for a cursor made from a picture, which is what gives the hot
        // spot and pixmap below a meaning.
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
        QCOMPARE(link->cursor().pixmap().size(), QSize(32, 32));
        // The whole text shows on one line inside the visible part of the label.
        const int visibleWidth = forms::qt::clientAreaOf(*form_)->width() - link->x();
        // The link starts at x 400, so 565 - 400 = 165 of its 169 pixels are visible, and the text
        // has to fit into those.
        QVERIFY(QFontMetrics(link->font()).horizontalAdvance(link->text()) <= visibleWidth);
    }

    void theMenuBarCarriesItsTwoEntriesInOrder() {
        const QList<QAction*> actions =
            forms::qt::windowOf(*form_)->findChild<QMenuBar*>()->actions();
        QCOMPARE(actions.size(), 2);
        // The ampersand marks the access key, so this entry answers to Alt+П and the next one to
        // Alt+О.
        QCOMPARE(actions[0]->text(), QStringLiteral("&Пояснения..."));
        QCOMPARE(actions[1]->text(), QStringLiteral("&О программе..."));
        // Neither entry opens a submenu, so choosing one acts directly.
        QVERIFY(!actions[0]->menu() && !actions[1]->menu());
    }

private:
    std::unique_ptr<frmMain> form_;
};

QTEST_MAIN(FrmMainDesign)
#include "tst_frmmain_design.moc"
