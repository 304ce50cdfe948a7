// The main window's menu: its two entries open the explanation and About windows beside the main
// window, one window each, modeless and without an owner, afresh after every close.
#include "FormTesting.h"
#include "demonstration/frmMain.h"
#include "forms/qt/QtAccess.h"

#include "forms/Runtime.h"
#include "info_windows/frmAbout.h"
#include "info_windows/frmHelp.h"

#include <QMenuBar>
#include <QtTest>

namespace {

// The helpers below test for Help and take anything else as About, so a third entry added here
// would be treated as About by titleOf, windowOf, closeButtonOf and choose until each gets a
// branch for it.
enum class Entry { Help, About };
enum class Way { Click, AccessKey };

QString titleOf(Entry entry) {
    return entry == Entry::Help ? QStringLiteral("Пояснения") : QStringLiteral("О программе");
}

// Gives null until the entry has been chosen for the first time in this main window. After a close
// it still gives the same form object, now unloaded, so callers check isLoaded() as well as the
// pointer.
forms::Form* windowOf(frmMain& main, Entry entry) {
    if (entry == Entry::Help)
        return main.helpWindow();
    return main.aboutWindow();
}

// The casts are unchecked, so the form must be the one that windowOf returned for the same entry.
QWidget* closeButtonOf(forms::Form& form, Entry entry) {
    if (entry == Entry::Help)
        return forms::qt::widgetOf(static_cast<frmHelp&>(form).cmdExit);
    return forms::qt::widgetOf(static_cast<frmAbout&>(form).cmdOK);
}

// The shown top-level windows with that title.
int shownWindowsTitled(const QString& title) {
    int count = 0;
    // A bool adds 0 or 1, so a hidden window with the title does not count.
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        count += topLevel->isVisible() && topLevel->windowTitle() == title;
    return count;
}

// Chooses an entry as the user does: a click on the menu bar, through the window system, or
// Alt with the entry's Cyrillic access key while the main window is active.
void choose(frmMain& main, Entry entry, Way way) {
    QWidget* window = forms::qt::windowOf(main);
    if (way == Way::Click) {
        auto* bar = window->findChild<QMenuBar*>();
        QAction* action = entry == Entry::Help ? forms::qt::actionOf(main.mnuHelp)
                                               : forms::qt::actionOf(main.mnuAbaut);
        // actionGeometry is in the menu bar's coordinates, while the click below goes to the
        // native window, so the centre is mapped to the window first.
        const QPoint at = bar->mapTo(window, bar->actionGeometry(action).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        return;
    }
    window->activateWindow();
    // A failed check here returns from choose alone, so callers test for the opened window
    // themselves.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Qt's key code for a letter is its upper-case code point, while the event's text is what
    // typing without Shift gives: for Help the key is 0x041F and the text is 0x043F.
    const char16_t upper = entry == Entry::Help ? 0x041F : 0x041E; // П, О
    const char16_t lower = entry == Entry::Help ? 0x043F : 0x043E; // п, о
    // The widget is looked up once, before the press: the press can open a window that takes the
    // focus, and the release must still go where the press went.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == window);
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(upper), QString(QChar(lower)),
                        Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, focus, Qt::Key(upper), QString(QChar(lower)),
                        Qt::AltModifier);
}

} // namespace

// These let the enums travel through QTest's data columns and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Way)

class MenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useQtToolkit(); }

    // Runs before each test and each data row. The count must start at 0 because the tests compare
    // absolute numbers of loaded forms, and a form left over from an earlier row would shift them
    // all.
    void init() {
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
        main_ = std::make_unique<frmMain>();
        main_->Show();
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*main_)));
    }

    // The two windows are reached through main_, so they are unloaded while it still exists, and
    // main_ is destroyed last, after the deferred deletions have run. A test may have closed some
    // forms already, so Unload is also called on forms that are no longer loaded.
    void cleanup() {
        if (main_->helpWindow())
            main_->helpWindow()->Unload();
        if (main_->aboutWindow())
            main_->aboutWindow()->Unload();
        main_->Unload();
        processDeferredDeletes();
        main_.reset();
    }

    void theBarCarriesTwoEntriesWithoutSubmenus() {
        const QList<QAction*> actions =
            forms::qt::windowOf(*main_)->findChild<QMenuBar*>()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0], forms::qt::actionOf(main_->mnuHelp));
        QCOMPARE(actions[1], forms::qt::actionOf(main_->mnuAbaut));
        // The ampersand makes the next letter the access key, which is the one choose sends with
        // Alt. It is not a QAction shortcut, so the empty shortcut checked below does not
        // contradict it.
        QCOMPARE(actions[0]->text(), QStringLiteral("&Пояснения..."));
        QCOMPARE(actions[1]->text(), QStringLiteral("&О программе..."));
        for (QAction* action : actions) {
            QVERIFY(!action->menu());
            QVERIFY(action->isEnabled() && action->isVisible());
            QVERIFY(!action->isCheckable());
            QVERIFY(action->shortcut().isEmpty());
        }
    }

    // Two entries times two ways give four rows, shared by the tests whose _data slots call this.
    // Qt Test does not run a slot ending in _data as a test of its own.
    void allChoices_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<Way>("way");
        QTest::newRow("help, click") << Entry::Help << Way::Click;
        QTest::newRow("help, alt+П") << Entry::Help << Way::AccessKey;
        QTest::newRow("about, click") << Entry::About << Way::Click;
        QTest::newRow("about, alt+О") << Entry::About << Way::AccessKey;
    }

    // The window opens active, as a top-level window of its own: no parent, no owner window the
    // window manager would keep it above, not modal. The main window stays enabled.
    void eachChoiceOpensItsWindowWithoutAnOwner_data() { allChoices_data(); }

    void eachChoiceOpensItsWindowWithoutAnOwner() {
        QFETCH(Entry, entry);
        QFETCH(Way, way);
        // init built a new main window for this row, so nothing has been chosen yet and there must
        // be no form.
        QVERIFY(!windowOf(*main_, entry));
        choose(*main_, entry, way);
        forms::Form* form = windowOf(*main_, entry);
        QVERIFY(form && form->isLoaded());
        QWidget* window = forms::qt::windowOf(*form);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->windowTitle(), titleOf(entry));
        QVERIFY(!window->parentWidget());
        QCOMPARE(window->windowType(), Qt::Window);
        // A window can have a transient parent without having a parent widget, so the native
        // window is checked as well.
        QVERIFY(!window->windowHandle()->transientParent());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(forms::qt::windowOf(*main_)->isEnabled() &&
                forms::qt::windowOf(*main_)->isVisible());
        QCOMPARE(QApplication::focusWidget(), closeButtonOf(*form, entry));
        // The main window and the chosen one.
        QCOMPARE(forms::Runtime::loadedFormCount(), 2);
        // Only the chosen window.
        QVERIFY(!windowOf(*main_, entry == Entry::Help ? Entry::About : Entry::Help));
    }

    // Each further choice, made while the main window is in front, brings the one open window
    // to the front again; no second window opens.
    void furtherChoicesBringTheOneWindowToTheFront_data() { allChoices_data(); }

    void furtherChoicesBringTheOneWindowToTheFront() {
        QFETCH(Entry, entry);
        QFETCH(Way, way);
        choose(*main_, entry, way);
        forms::Form* const form = windowOf(*main_, entry);
        QVERIFY(form);
        QWidget* const window = forms::qt::windowOf(*form);
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int choice = 2; choice <= 3; ++choice) {
            // The main window goes in front before each choice; otherwise the other window would
            // still be active and the wait below would pass even if the choice did nothing.
            forms::qt::windowOf(*main_)->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*main_)));
            choose(*main_, entry, way);
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Both pointers are compared, since the same form could have been given a new window.
            QCOMPARE(windowOf(*main_, entry), form);
            QCOMPARE(forms::qt::windowOf(*form), window);
            QCOMPARE(shownWindowsTitled(titleOf(entry)), 1);
            QCOMPARE(forms::Runtime::loadedFormCount(), 2);
        }
        processDeferredDeletes();
        // Unlike shownWindowsTitled, this counts hidden windows too. With the deferred deletions
        // done, 1 means that no second window lingers unseen.
        int titled = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            titled += topLevel->windowTitle() == titleOf(entry);
        QCOMPARE(titled, 1);
    }

    // With both windows open, the switch button still shows state 1 while a mouse button is
    // held on it, and the menu still answers.
    void theMainWindowStaysUsableBesideBothWindows() {
        choose(*main_, Entry::Help, Way::Click);
        choose(*main_, Entry::About, Way::Click);
        QVERIFY(main_->helpWindow() && main_->helpWindow()->isLoaded());
        QVERIFY(main_->aboutWindow() && main_->aboutWindow()->isLoaded());
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*main_->aboutWindow())));

        QWidget* window = forms::qt::windowOf(*main_);
        QWidget* push = forms::qt::widgetOf(main_->cmdPush);
        const QPoint at = push->mapTo(window, push->rect().center());
        // Press and release are sent separately so that the pictures can be checked while the
        // button is down.
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(main_->imgMasya1.isVisible());
        QVERIFY(main_->imgTransm1.isVisible());
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(!main_->imgMasya1.isVisible());
        QVERIFY(!main_->imgTransm1.isVisible());

        choose(*main_, Entry::Help, Way::Click);
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*main_->helpWindow())));
        // The main window and the two others: choosing Help again while it is open adds no form.
        QCOMPARE(forms::Runtime::loadedFormCount(), 3);
    }

    void afterACloseTheNextChoiceLoadsTheWindowAfresh_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("help, its button") << Entry::Help << false;
        QTest::newRow("help, close box") << Entry::Help << true;
        QTest::newRow("about, its button") << Entry::About << false;
        QTest::newRow("about, close box") << Entry::About << true;
    }

    void afterACloseTheNextChoiceLoadsTheWindowAfresh() {
        QFETCH(Entry, entry);
        QFETCH(bool, closeBox);
        choose(*main_, entry, Way::Click);
        forms::Form* const form = windowOf(*main_, entry);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(forms::qt::windowOf(*form)));
        // Taken before anything is changed, as the reference for the window after it is loaded
        // again.
        const QImage designed = shown(forms::qt::clientAreaOf(*form));
        // QPointer becomes null when the widget is destroyed, which the check after the close
        // relies on.
        const QPointer<QWidget> oldWindow = forms::qt::windowOf(*form);
        // Moves the window away from where it opened, so that a position carried over to the next
        // opening would show.
        oldWindow->move(oldWindow->pos() + QPoint(150, 100));
        if (closeBox) {
            oldWindow->close();
        } else {
            QWidget* button = closeButtonOf(*form, entry);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        QVERIFY(!form->isLoaded());
        QCOMPARE(forms::Runtime::loadedFormCount(), 1);
        // The form counts as unloaded at once, but its window is deleted later, so the deletions
        // must run before the pointer is checked.
        processDeferredDeletes();
        QVERIFY(oldWindow.isNull());

        choose(*main_, entry, Way::Click);
        QCOMPARE(windowOf(*main_, entry), form); // the same instance, loaded anew
        QVERIFY(form->isLoaded());
        QWidget* window = forms::qt::windowOf(*form);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), closeButtonOf(*form, entry));
        QCOMPARE(shown(forms::qt::clientAreaOf(*form)), designed);
        // The About window must be back at its fixed place, not 150 to the right and 100 down. The
        // explanation window has no fixed place: Qt sets WA_Moved once a widget is moved
        // explicitly, so its absence shows that the new window was not positioned by the program.
        if (entry == Entry::About)
            QCOMPARE(window->geometry().topLeft(), QPoint(156, 129));
        else
            QVERIFY(!window->testAttribute(Qt::WA_Moved));
        QCOMPARE(shownWindowsTitled(titleOf(entry)), 1);
    }

    // Closing the main window leaves both windows open; the runtime counts them until the last
    // one is unloaded.
    void closingTheMainWindowLeavesBothWindowsOpen() {
        // The count goes from 1 to 3 with both windows open, to 2 when the main window closes,
        // then to 1 and 0 as the others close.
        QCOMPARE(forms::Runtime::loadedFormCount(), 1);
        choose(*main_, Entry::Help, Way::Click);
        choose(*main_, Entry::About, Way::Click);
        QCOMPARE(forms::Runtime::loadedFormCount(), 3);

        forms::qt::windowOf(*main_)->close();
        QVERIFY(!main_->isLoaded());
        processDeferredDeletes();
        // The main form is unloaded but the object still exists, so it can still hand out the
        // other two forms.
        frmHelp* help = main_->helpWindow();
        frmAbout* about = main_->aboutWindow();
        QVERIFY(help->isLoaded() && forms::qt::windowOf(*help)->isVisible());
        QVERIFY(about->isLoaded() && forms::qt::windowOf(*about)->isVisible());
        QCOMPARE(forms::Runtime::loadedFormCount(), 2);

        QWidget* exit = forms::qt::widgetOf(help->cmdExit);
        QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
        QVERIFY(!help->isLoaded());
        QVERIFY(about->isLoaded() && forms::qt::windowOf(*about)->isVisible());
        QCOMPARE(forms::Runtime::loadedFormCount(), 1);

        // The explanation window was closed by its button; this one takes the close box, so both
        // ways are tried with the main window gone.
        forms::qt::windowOf(*about)->close();
        QVERIFY(!about->isLoaded());
        QCOMPARE(forms::Runtime::loadedFormCount(), 0);
    }

private:
    // Made anew by init and destroyed by cleanup. Tests may unload the form but must not reset the
    // pointer, as cleanup uses it without a check.
    std::unique_ptr<frmMain> main_;
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
