#pragma once

#include <QByteArray>
#include <QString>

namespace forms {

// Texts handed to Windows-style routines travel as copies in the system's ANSI code page,
// Windows-1251 (Cyrillic). These two functions are the only place that knows the code page.
// A character that the code page cannot hold becomes '?', as the system's conversion does.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace forms
