#include "platform/shell/linux/XdgOpenShell.h"

#include "forms/AnsiText.h"

#include <QProcess>
#include <QString>

namespace platform {
namespace {

// ShellExecute's answers: above 32 for success, the old error codes otherwise.
constexpr std::int32_t Started = 42;
constexpr std::int32_t FileNotFound = 2;
constexpr std::int32_t NoAssociation = 31;

} // namespace

std::int32_t XdgOpenShell::ShellExecuteA(std::uintptr_t /*hwnd*/, const char* lpOperation,
                                         const char* lpFile, const char* /*lpParameters*/,
                                         const char* /*lpDirectory*/, std::int32_t /*nShowCmd*/) {
    if (!lpFile || !lpOperation ||
        QString::fromLatin1(lpOperation).compare(QStringLiteral("Open"), Qt::CaseInsensitive) != 0)
        return NoAssociation;
    QProcess process;
    process.setProgram(QStringLiteral("xdg-open"));
    process.setArguments({forms::fromAnsi(QByteArray(lpFile))});
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached() ? Started : FileNotFound;
}

} // namespace platform
