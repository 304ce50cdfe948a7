/*
 * Finds this process's children by comparing the parent field of each process in /proc with its
 * own pid. Every call scans afresh, so a caller can poll zombieChildren() until the count drops.
 */
#include "ChildProcesses.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

QList<ChildProcess> childProcesses() {
    QList<ChildProcess> children;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its last ')'.
        const QByteArray line = stat.readAll();
        // For "12 (a b) Z 7 1" the fields start at "Z", then "7", the parent.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self && !fields.at(0).isEmpty())
            children.append({pid.toLongLong(), fields.at(0).at(0)});
    }
    return children;
}

int zombieChildren() {
    int zombies = 0;
    for (const ChildProcess& child : childProcesses())
        zombies += child.state == 'Z';
    return zombies;
}
