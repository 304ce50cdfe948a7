#pragma once

#include <QCursor>
#include <QString>

namespace forms::qt {

// A cursor from a Windows cursor file: its image, with the hot spot that the file's own
// directory entry gives (Qt's image reader reads the pixels but not the hot spot).
QCursor cursorFromFile(const QString& path);

} // namespace forms::qt
