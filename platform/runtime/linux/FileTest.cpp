#include "platform/runtime/FileTest.h"

#include "forms/AnsiText.h"
#include "forms/FileTest.h"

#include <QByteArray>

namespace platform {

// The forms runtime's file test carries it here; see forms/FileTest.h for what hidden and system
// files are on this platform.
std::string fileTest(const std::string& path, int attributes) {
    return forms::toAnsi(
               forms::fileTest(forms::fromAnsi(QByteArray::fromStdString(path)), attributes))
        .toStdString();
}

} // namespace platform
