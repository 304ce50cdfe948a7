// The input tables that the core's tests play into the core, played here as mouse input through
// Qt's window system layer to the Qt back end's real widgets: Qt routes each press and release
// (a release to the widget that took the press, a quick second press as a double click), and
// the handlers must hear what the table says.
#include "FormTesting.h"
#include "tests/cases/FormInputCases.h"
#include "tests/cases/InputFixtureForm.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/qt/QtAccess.h"

#include <QtTest>

using namespace form_input_cases;

Q_DECLARE_METATYPE(MouseCase)

namespace {

Qt::MouseButton qtButton(int code) {
    return code == 1 ? Qt::LeftButton : code == 2 ? Qt::RightButton : Qt::MiddleButton;
}

} // namespace

class InputTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useQtToolkit(); }
    void init();
    void cleanup();

    void commandButton_data() { addCases(commandButtonCases()); }
    void commandButton() { playOn(form_->cmdTarget, form_->buttonEvents); }
    void label_data() { addCases(labelCases()); }
    void label() { playOn(form_->lblTarget, form_->labelEvents); }

private:
    static void addCases(const std::vector<MouseCase>& cases) {
        QTest::addColumn<MouseCase>("mouseCase");
        for (const MouseCase& c : cases)
            QTest::newRow(c.name) << c;
    }
    void playOn(const forms::Control& control, const std::vector<std::string>& heard);

    std::unique_ptr<InputFixtureForm> form_;
};

void InputTables::init() {
    form_ = std::make_unique<InputFixtureForm>();
    form_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(forms::qt::windowOf(*form_)));
}

void InputTables::cleanup() {
    form_.reset();
    processDeferredDeletes();
}

void InputTables::playOn(const forms::Control& control, const std::vector<std::string>& heard) {
    QFETCH(MouseCase, mouseCase);
    QWidget* window = forms::qt::windowOf(*form_);
    QWidget* widget = forms::qt::widgetOf(control);
    const QPoint on = widget->mapTo(window, widget->rect().center());
    const QPoint off = widget->mapTo(window, QPoint(widget->width() + 40, widget->height() / 2));
    const QPoint outside(-300, -300);
    // The events go in as the window system hands them to Qt, with their times: Qt marks a
    // second press at the same place soon after the first as a double click, so presses that
    // the table does not mark so come well apart.
    static int timestamp = 0;
    Qt::MouseButtons held;
    for (const MouseStep& step : mouseCase.steps) {
        const QPoint at = step.place == Place::OnControl    ? on
                          : step.place == Place::OffControl ? off
                                                            : outside;
        const Qt::MouseButton button = qtButton(step.button);
        const bool release = step.action == Action::Release;
        timestamp += step.action == Action::Press ? 5000 : 20;
        held.setFlag(button, !release);
        qt_handleMouseEvent(window->windowHandle(), at, window->mapToGlobal(at), held, button,
                            release ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, {},
                            timestamp);
    }
    QCoreApplication::processEvents();
    QCOMPARE(heard, std::vector<std::string>(mouseCase.raised.begin(), mouseCase.raised.end()));
}

QTEST_MAIN(InputTables)
#include "tst_input_tables.moc"
