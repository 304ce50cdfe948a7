#include "forms/qt/QtForm.h"

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/FramePlacement.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/MenuItem.h"
#include "forms/qt/BitmapFile.h"
#include "forms/qt/CommandButtonWidget.h"
#include "forms/qt/CursorFile.h"
#include "forms/qt/FirstPaint.h"
#include "forms/qt/FormWindow.h"
#include "forms/qt/LabelWidget.h"
#include "forms/qt/QtControl.h"
#include "forms/qt/QtScreen.h"
#include "forms/qt/QtUnits.h"
#include "forms/qt/X11WindowHints.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

namespace forms::qt {
namespace {

void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                        pixelsFromTwips(height));
}

QLabel* pictureLabel(QWidget* parent, const char* picture) {
    auto* label = new QLabel(parent);
    if (picture)
        label->setPixmap(QPixmap::fromImage(imageFromFile(assetPath(picture))));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

QtForm::QtForm(Form& form) : form_(form) {
    buildWindow();
}

QtForm::~QtForm() {
    // A form destroyed while loaded takes its window with it; a disposed one has let it go.
    delete window_.data();
}

void QtForm::buildWindow() {
    const FormDesign& design = form_.design();
    auto* window = new FormWindow(form_);
    window_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(toQString(design.Caption));
    if (design.Icon)
        window->setWindowIcon(QIcon(assetPath(design.Icon)));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.ControlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.ControlBox && design.MinButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.ControlBox && design.MaxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);

    layout_ = new QVBoxLayout(window);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    auto* client = new QWidget(window);
    clientArea_ = client;
    client->setObjectName(QStringLiteral("clientArea"));
    setDesignedColours(client, design.BackColor);
    client->setFixedSize(pixelsFromTwips(design.ClientWidth), pixelsFromTwips(design.ClientHeight));
    layout_->addWidget(client);

    if (design.Picture) {
        QLabel* picture = pictureLabel(client, design.Picture);
        picture->setObjectName(QStringLiteral("Picture"));
        picture->adjustSize();
        picture->move(0, 0);
    }
    if (design.BorderStyle != Sizable)
        layout_->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* QtForm::window() const {
    return window_.data();
}

NativeControl* QtForm::added(QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    // Controls come front first: each new one goes beneath those before it. A new widget lies
    // above every earlier one, the form's own picture among them, so the first needs no move.
    if (!controls_.empty())
        widget->stackUnder(controls_.back()->widget());
    controls_.push_back(std::make_unique<QtControl>(widget));
    return controls_.back().get();
}

NativeControl* QtForm::addCommandButton(CommandButton& control) {
    const CommandButtonDesign& design = control.design();
    auto* button = new CommandButtonWidget(control, clientArea_);
    button->setText(toQString(design.Caption));
    button->setToolTip(toQString(design.ToolTipText));
    button->setFont(installedFont(design.Font));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    placeInTwips(button, design.Left, design.Top, design.Width, design.Height);
    return added(button, design.Name);
}

NativeControl* QtForm::addLabel(Label& control) {
    const LabelDesign& design = control.design();
    auto* label = new LabelWidget(control, clientArea_);
    label->setText(toQString(design.Caption));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(installedFont(design.Font));
    setDesignedColours(label, design.BackColor, design.ForeColor);
    label->setToolTip(toQString(design.ToolTipText));
    if (design.MousePointer == CustomPointer && design.MouseIcon)
        pendingCursors_.push_back({label, assetPath(design.MouseIcon)});
    placeInTwips(label, design.Left, design.Top, design.Width, design.Height);
    return added(label, design.Name);
}

NativeControl* QtForm::addImage(Image& control) {
    const ImageDesign& design = control.design();
    QLabel* image = pictureLabel(clientArea_, design.Picture);
    image->setScaledContents(false);
    image->setToolTip(toQString(design.ToolTipText));
    placeInTwips(image, design.Left, design.Top, design.Width, design.Height);
    image->setVisible(design.Visible);
    return added(image, design.Name);
}

NativeControl* QtForm::addLine(Line& control) {
    const Rect place = control.pixelRect();
    auto* line = new QFrame(clientArea_);
    line->setFrameShape(QFrame::NoFrame);
    line->setFocusPolicy(Qt::NoFocus);
    setDesignedColours(line, control.design().BorderColor);
    line->setGeometry(place.x, place.y, place.width, place.height);
    NativeControl* native = added(line, control.Name());
    line->setObjectName(QStringLiteral("%1(%2)")
                            .arg(QString::fromLatin1(control.Name()))
                            .arg(control.design().Index));
    return native;
}

void QtForm::addMenuItem(MenuItem& item) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(window_);
        layout_->setMenuBar(menuBar_);
    }
    QAction* action = menuBar_->addAction(toQString(item.design().Caption));
    action->setObjectName(QString::fromLatin1(item.Name()));
    QObject::connect(action, &QAction::triggered, action, [&item] { item.chosen(); });
    actions_[&item] = action;
}

QAction* QtForm::action(const MenuItem& item) const {
    const auto found = actions_.find(&item);
    return found == actions_.end() ? nullptr : found->second.data();
}

void QtForm::setPendingCursors() {
    for (const PendingCursor& pending : pendingCursors_)
        if (pending.widget)
            pending.widget->setCursor(cursorFromFile(pending.file));
    pendingCursors_.clear();
}

void QtForm::showFirstTime(const std::vector<NativeControl*>& tabOrder) {
    const FormDesign& design = form_.design();
    window_->adjustSize();
    // Before the window manager frames the window its frame is not known: the window itself
    // goes where its frame would go, and moves once framed if that is not where the frame goes.
    const QSize size = window_->size();
    if (const std::optional<Point> origin =
            framePlacement(design, screenArea(nullptr), {size.width(), size.height()}, {0, 0})) {
        // setGeometry places the client area, not the frame: where the design places the client
        // area, that is exact from the start.
        if (design.StartUpPosition == StartUpManual)
            window_->setGeometry(origin->x, origin->y, size.width(), size.height());
        else
            window_->move(origin->x, origin->y);
    }
    if (!design.ShowInTaskbar)
        markSkipTaskbar(window_);
    window_->show();
    window_->placeFrameWhenFramed();

    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(static_cast<QtControl*>(tabOrder[i - 1])->widget(),
                             static_cast<QtControl*>(tabOrder[i])->widget());
    if (!tabOrder.empty())
        tabOrder.front()->setFocus();

    // While the window manager maps the window: nothing of it is on the screen yet, and the
    // time would otherwise go in waiting for its first expose.
    setPendingCursors();
    prepareFirstPaint(*window_);
}

void QtForm::bringToFront() {
    // A window the user minimised comes back too: the window manager may offer minimising a
    // window that has no taskbar button to restore it from.
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

WindowHandle QtForm::handle() const {
    return window_ ? static_cast<WindowHandle>(window_->winId()) : 0;
}

void QtForm::dispose(std::unique_ptr<NativeForm> self) {
    FormWindow* window = window_.data();
    window_.clear();
    window->hide();
    // The form may be unloading from inside one of its own handlers: the window goes once that
    // event has returned.
    window->deleteLater();
    self.reset();
}

} // namespace forms::qt
