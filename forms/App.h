#pragma once

#include <QString>

namespace forms {

// Facts about the running program that the runtime shows on the program's behalf.
struct App {
    // The program's name: the caption of a message box that has no title of its own.
    static QString Title() { return QStringLiteral("Kelmoran"); }
};

} // namespace forms
