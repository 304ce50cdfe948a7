#include "ProgramStart.h"

#include "RuntimeError.h"

#include <QDir>
#include <QProcess>

namespace forms {

void startProgram(const QString& commandLine, int /*windowStyle: no meaning for a process here*/) {
    QString program = commandLine;
    program.replace(u'\\', u'/');
    // A NUL would end the path where the system reads it, and start a shorter path than the one
    // given: no file's path holds one.
    if (program.isEmpty() || program.contains(QChar(u'\0')))
        throw RuntimeError(RuntimeError::FileNotFound);
    // A name without a folder would otherwise be looked up on the search path and could start a
    // program other than the one at that path.
    if (QDir::isRelativePath(program))
        program = QDir::currentPath() + u'/' + program;

    // An empty argument list: the text is the program's path as it stands, not a command to split.
    // The start reports whether the program really began to run.
    if (!QProcess::startDetached(program, QStringList()))
        throw RuntimeError(RuntimeError::FileNotFound);
}

} // namespace forms
