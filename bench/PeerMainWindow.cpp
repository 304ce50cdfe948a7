#include "PeerMainWindow.h"

#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The designed font, 8.25 points of "MS Sans Serif": Liberation Sans, which has its metrics, at
// 11 pixels.
QFont designFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QLabel* picture(QWidget* parent, const QString& file, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(file));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

} // namespace

PeerMainWindow::PeerMainWindow() {
    setWindowTitle(QStringLiteral("Kelmoran"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/kelmoran.ico")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menuBar = new QMenuBar(this);
    menuBar->addAction(QStringLiteral("&Пояснения..."));
    menuBar->addAction(QStringLiteral("&О программе..."));
    layout->setMenuBar(menuBar);

    clientArea_ = new QWidget(this);
    QPalette white = clientArea_->palette();
    white.setColor(QPalette::Window, Qt::white);
    clientArea_->setPalette(white);
    clientArea_->setAutoFillBackground(true);
    clientArea_->setFixedSize(565, 354);
    layout->addWidget(clientArea_);

    // Later children lie above earlier ones: the state-1 pictures over their state-0 twins,
    // the label and the button over the pictures.
    const QRect characterPlace(400, 40, 170, 135);
    character_ = picture(clientArea_, QStringLiteral(":/assets/masya0.bmp"), characterPlace);
    character_->setToolTip(QStringLiteral("Масяня"));
    QLabel* smiling = picture(clientArea_, QStringLiteral(":/assets/masya1.bmp"), characterPlace);
    smiling->setToolTip(QStringLiteral("Масяня"));
    smiling->hide();
    const QRect circuitPlace(16, 16, 382, 265);
    circuit_ = picture(clientArea_, QStringLiteral(":/assets/transm0.bmp"), circuitPlace);
    picture(clientArea_, QStringLiteral(":/assets/transm1.bmp"), circuitPlace)->hide();

    auto* link = new QLabel(QStringLiteral("https://vorduna.example/"), clientArea_);
    link->setTextFormat(Qt::PlainText);
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setFont(designFont(true));
    QPalette blueOnWhite = link->palette();
    blueOnWhite.setColor(QPalette::Window, Qt::white);
    blueOnWhite.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blueOnWhite);
    link->setAutoFillBackground(true);
    link->setToolTip(QStringLiteral("Сайт Vorduna"));
    link->setCursor(QCursor(QPixmap(QStringLiteral(":/assets/link.cur")), 12, 1));
    link->setGeometry(400, 327, 169, 25);

    auto* button = new QPushButton(QStringLiteral("Замкнуть рубильник"), clientArea_);
    button->setToolTip(QStringLiteral("Нажать для передачи \"1\""));
    button->setFont(designFont(false));
    button->setAutoDefault(false);
    button->setGeometry(16, 312, 145, 25);
    button->setFocus();

    adjustSize();
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}
