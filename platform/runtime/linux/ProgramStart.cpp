#include "platform/runtime/ProgramStart.h"

#include "forms/AnsiText.h"
#include "forms/ProgramStart.h"

#include <QByteArray>

namespace platform {

// The forms runtime's start of a program carries it here; see forms/ProgramStart.h for what a
// Windows path means on this platform.
void startProgram(const std::string& path, int windowStyle) {
    forms::startProgram(forms::fromAnsi(QByteArray::fromStdString(path)), windowStyle);
}

} // namespace platform
