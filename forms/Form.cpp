#include "Form.h"

#include "CommandButton.h"
#include "Control.h"
#include "FormWindow.h"
#include "MenuItem.h"
#include "Runtime.h"
#include "Units.h"
#include "X11WindowHints.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

Form::Form(const FormDesign& design) : design_(design) {}

Form::~Form() {
    // The controls, members of the derived form, are gone already; their widgets go with the
    // window. A form destroyed while loaded still counts as unloaded.
    if (isLoaded()) {
        delete window_.data();
        Runtime::formUnloaded();
    }
}

QWidget* Form::window() const {
    return window_.data();
}

quintptr Form::hWnd() const {
    return window_ ? static_cast<quintptr>(window_->winId()) : 0;
}

void Form::Show(int /*modal: the program shows every form modeless*/) {
    if (!isLoaded()) {
        load();
        placeBeforeFirstShow();
        if (!design_.ShowInTaskbar)
            markSkipTaskbar(window_);
        window_->show();
        if (design_.StartUpPosition == CenterScreen)
            window_->centreFrameOnScreen();
        setTabOrderAndFocus();
    }
    // A window the user minimised comes back too: the window manager may offer minimising a
    // window that has no taskbar button to restore it from.
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void Form::load() {
    auto* window = new FormWindow(*this);
    window_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(QString::fromUtf16(design_.Caption));
    if (design_.Icon)
        window->setWindowIcon(QIcon(QString::fromLatin1(design_.Icon)));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design_.ControlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design_.ControlBox && design_.MinButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design_.ControlBox && design_.MaxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* client = new QWidget(window);
    clientArea_ = client;
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, colorFromOle(design_.BackColor));
    client->setPalette(palette);
    client->setFixedSize(pixelsFromTwips(design_.ClientWidth),
                         pixelsFromTwips(design_.ClientHeight));
    layout->addWidget(client);

    if (!menuItems_.empty()) {
        auto* menuBar = new QMenuBar(window);
        for (MenuItem* item : menuItems_)
            item->load(menuBar);
        layout->setMenuBar(menuBar);
    }

    // Controls come front first; each new one goes beneath those before it.
    for (Control* control : controls_) {
        control->load(client);
        control->widget()->lower();
    }
    if (design_.Picture) {
        auto* picture = new QLabel(client);
        picture->setObjectName(QStringLiteral("Picture"));
        picture->setPixmap(QPixmap(QString::fromLatin1(design_.Picture)));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->adjustSize();
        picture->move(0, 0);
        picture->lower();
    }

    if (design_.BorderStyle != Sizable)
        layout->setSizeConstraint(QLayout::SetFixedSize);

    Runtime::formLoaded();
    Load.raise();
}

void Form::placeBeforeFirstShow() {
    window_->adjustSize();
    const QSize size = window_->size();
    switch (design_.StartUpPosition) {
    case CenterScreen: {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window_->move(screen.x() + (screen.width() - size.width()) / 2,
                      screen.y() + (screen.height() - size.height()) / 2);
        break;
    }
    case StartUpManual:
        // The client area's designed place; setGeometry places the client area, not the frame.
        window_->setGeometry(pixelsFromTwips(design_.ClientLeft),
                             pixelsFromTwips(design_.ClientTop), size.width(), size.height());
        break;
    case CenterOwner:
    case WindowsDefault:
        // No place of its own: the window manager chooses one.
        break;
    }
}

void Form::setTabOrderAndFocus() {
    std::vector<Control*> focusable;
    for (Control* control : controls_)
        if (control->tabIndex() >= 0 && control->widget()->focusPolicy() != Qt::NoFocus)
            focusable.push_back(control);
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget(), focusable[i]->widget());
    if (!focusable.empty())
        focusable.front()->widget()->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::Unload() {
    if (!isLoaded())
        return;
    FormWindow* window = window_.data();
    window_.clear();
    clientArea_.clear();
    for (Control* control : controls_)
        control->unload();
    for (MenuItem* item : menuItems_)
        item->unload();
    window->hide();
    // The window may be unloading from inside one of its own handlers: delete it once that
    // event has returned.
    window->deleteLater();
    Runtime::formUnloaded();
}

CommandButton* Form::buttonWhere(bool (CommandButton::*property)() const) const {
    for (Control* control : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(control); button && (button->*property)())
            return button;
    return nullptr;
}

bool Form::handleFormKey(QKeyEvent* event) {
    if (event->modifiers() & ~(Qt::KeypadModifier))
        return false;
    CommandButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = buttonWhere(&CommandButton::isDefault);
    else if (event->key() == Qt::Key_Escape)
        button = buttonWhere(&CommandButton::isCancel);
    if (!button)
        return false;
    button->press();
    return true;
}

} // namespace forms
