/*
 * Describes a window's screen as two rectangles, converted from Qt's.
 */
#include "forms/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace forms::qt {
namespace {

Rect rect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

ScreenArea screenArea(const QWidget* window) {
    // A null window is accepted and gets the primary screen too.
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return {rect(screen->geometry()), rect(screen->availableGeometry())};
}

} // namespace forms::qt
