#include "FileTest.h"

#include "RuntimeError.h"

#include <QFileInfo>

namespace forms {

QString fileTest(const QString& path, int attributes) {
    if (attributes != 0)
        throw RuntimeError(RuntimeError::InvalidProcedureCall);

    QString localPath = path;
    localPath.replace(u'\\', u'/');
    if (localPath.isEmpty())
        return QString();

    // isFile() holds for a plain file only: not for a directory, a device, a pipe or a socket.
    const QFileInfo file(localPath);
    if (!file.isFile() || file.fileName().startsWith(u'.'))
        return QString();
    return file.fileName();
}

} // namespace forms
