// The web-link label asks the shell to open the web site address, through a recorder that
// stands in for the shell library.
#include "FormTesting.h"
#include "QtTexts.h"
#include "ShellRecorder.h"
#include "forms/qt/QtAccess.h"

#include "demonstration/frmMain.h"
#include "forms/MessageBox.h"
#include "forms/Runtime.h"

#include <QtTest>

// Clicks the label on a shown form and reads back the requests that one shared recorder collected.
// The recorder is fetched once, while init() empties it, resets its answer and builds a new form
// for each test and data row, so nothing carries over. cleanup() then destroys the form and fails
// the test if a message box was asked for at any point.
class WebLinkRequests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        useQtToolkit();
        recorder_ = &ShellRecorder::installed();
        // The lambda captures nothing, so the counter it raises has to be static. It only logs and
        // counts; cleanup() turns the count into a failure.
        forms::setMessageBoxHook([](const forms::MessageBoxRequest& request) {
            qWarning("unexpected message box: %s", qPrintable(shownBox(request).prompt));
            unexpectedBoxes++;
            return 1;
        });
    }

    void init() {
        recorder_->requests.clear();
        // ShellExecute reports success with a value above 32, so 42 means a launch that worked.
        recorder_->answer = 42;
        unexpectedBoxes = 0;
        form_ = std::make_unique<frmMain>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
    }

    // The form goes first, so that a box raised while it unloads is counted too.
    void cleanup() {
        form_.reset();
        QCOMPARE(unexpectedBoxes, 0);
    }

    // The last two rows hit the label's empty area, which must react just as its text does.
    void eachClickMakesOneRequestWithTheWindowAsParent_data() {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("clicks");
        QTest::newRow("once on the text") << QPoint(10, 6) << 1;
        QTest::newRow("twice on the text") << QPoint(10, 6) << 2;
        QTest::newRow("beside the text") << QPoint(160, 6) << 1;
        QTest::newRow("below the text") << QPoint(60, 22) << 1;
    }

    void eachClickMakesOneRequestWithTheWindowAsParent() {
        QFETCH(QPoint, where);
        QFETCH(int, clicks);
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(forms::qt::widgetOf(form_->lblWebSite), Qt::LeftButton, {}, where);
            // Outlasts the double-click interval, so that the next press is a new single click and
            // not the second half of a double click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
        QCOMPARE(recorder_->requests.size(), clicks);
        for (const ShellRequest& request : recorder_->requests) {
            QCOMPARE(request.hwnd, form_->hWnd());
            // Without this, the comparison above would also pass with both handles zero.
            QVERIFY(request.hwnd != 0);
            QCOMPARE(request.operation, QByteArray("Open"));
            QCOMPARE(request.file, QByteArray("https://vorduna.example/"));
            QVERIFY(request.parametersNull);
            QVERIFY(request.directoryNull);
            QCOMPARE(request.showCommand, 1);
        }
    }

    void aClickChangesNeitherTheStateNorTheLabel() {
        QTest::mouseClick(forms::qt::widgetOf(form_->lblWebSite), Qt::LeftButton, {},
                          QPoint(10, 6));
        QVERIFY(!form_->imgMasya1.isVisible() && !form_->imgTransm1.isVisible());
        QCOMPARE(forms::qt::widgetOf(form_->lblWebSite)->property("text").toString(),
                 QStringLiteral("https://vorduna.example/"));
        // The label must not take the focus from the button.
        QCOMPARE(QApplication::focusWidget(), forms::qt::widgetOf(form_->cmdPush));
    }

    // The silence is checked in cleanup(), through the box count; the second request shows that
    // the failure left the label working.
    void aFailedLaunchIsSilentAndTheNextClickTriesAgain() {
        recorder_->answer = 2; // the shell found nothing to open the address with
        QTest::mouseClick(forms::qt::widgetOf(form_->lblWebSite), Qt::LeftButton, {},
                          QPoint(10, 6));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(forms::qt::widgetOf(form_->lblWebSite), Qt::LeftButton, {},
                          QPoint(10, 6));
        QCOMPARE(recorder_->requests.size(), 2);
        QVERIFY(form_->isLoaded());
    }

    void noKeyOpensTheAddress() {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(forms::qt::windowOf(*form_), key);
        // An absence cannot be polled for, so a fixed wait gives a late request time to arrive.
        QTest::qWait(200);
        QVERIFY(recorder_->requests.isEmpty());
    }

    // The rows include both ends of the signed 16-bit range. Widened without its sign, -1 would
    // arrive as 65535 and -32768 as 32768.
    void theShowCommandReachesTheShellWithItsSign_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("normal window") << 1;
        QTest::newRow("minus one") << -1;
        QTest::newRow("most negative") << -32768;
        QTest::newRow("largest") << 32767;
    }

    void theShowCommandReachesTheShellWithItsSign() {
        QFETCH(int, style);
        forms::String url = u"https://vorduna.example/страница";
        auto windowStyle = static_cast<std::int16_t>(style);
        form_->RunBrowser(url, windowStyle);
        QCOMPARE(recorder_->requests.size(), 1);
        QCOMPARE(recorder_->requests[0].showCommand, style);
        // The address travels in the ANSI code page, Windows-1251.
        QCOMPARE(recorder_->requests[0].file,
                 QByteArray("https://vorduna.example/\xF1\xF2\xF0\xE0\xED\xE8\xF6\xE0"));
        // Would fail if the call wrote its converted text back into the caller's string.
        QCOMPARE(qs(url), QStringLiteral("https://vorduna.example/страница"));
    }

private:
    static inline int unexpectedBoxes = 0;
    // Not owned: it points at the recorder that installed() returns by reference.
    ShellRecorder* recorder_ = nullptr;
    std::unique_ptr<frmMain> form_;
};

QTEST_MAIN(WebLinkRequests)
#include "tst_weblink_requests.moc"
