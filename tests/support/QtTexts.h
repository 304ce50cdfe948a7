#pragma once

#include "platform/runtime/FileTest.h"
#include "platform/runtime/ProgramStart.h"
#include "platform/text/AnsiText.h"

#include <QByteArray>
#include <QString>

// The platform's texts and runtime services in the Qt types the tests hold their cases in.

inline QString qs(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

inline QByteArray toAnsi(const QString& text) {
    return QByteArray::fromStdString(platform::toAnsi(text.toStdU16String()));
}

inline QString fromAnsi(const QByteArray& bytes) {
    return QString::fromStdU16String(
        platform::fromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

// The path passes in the ANSI code page, as the About window hands it on.
inline void startProgram(const QString& path, int windowStyle) {
    platform::startProgram(toAnsi(path).toStdString(), windowStyle);
}

inline QString fileTest(const QString& path, int attributes) {
    return fromAnsi(
        QByteArray::fromStdString(platform::fileTest(toAnsi(path).toStdString(), attributes)));
}

#include "forms/MessageBox.h"

// A message box request as the tests compare it.
struct ShownBox {
    QString prompt;
    int buttons = 0;
    QString caption;
    quintptr owner = 0;
};

inline ShownBox shownBox(const forms::MessageBoxRequest& request) {
    return {QString::fromStdU16String(request.prompt), request.buttons,
            QString::fromStdU16String(request.caption), request.owner};
}
