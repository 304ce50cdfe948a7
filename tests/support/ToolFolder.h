#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

// A temporary folder holding what a case needs, each entry given as "kind:relative path":
// program      a shell script that appends a line to "<its path>.ran" each time it runs, with its
//              argument count and the path it was started as;
// slowprogram  the same, then it goes on running for a while;
// junk         a file that may be run but is no program;
// file         a plain file without the right to run it;
// dir          a folder;  fifo  a named pipe;  link  "link:path>target", a symbolic link.
class ToolFolder {
public:
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }

    // "<tmp>" stands for the folder's path, "<tmpWin>" for it in Windows separators.
    QString expand(const QString& text) const {
        QString windowsPath = dir_.path();
        windowsPath.replace(u'/', u'\\');
        QString expanded = text;
        return expanded.replace(QStringLiteral("<tmpWin>"), windowsPath)
            .replace(QStringLiteral("<tmp>"), dir_.path());
    }

    bool create(const QStringList& entries) {
        for (const QString& entry : entries) {
            const QString kind = entry.section(u':', 0, 0);
            const QString relative = entry.section(u':', 1).section(u'>', 0, 0);
            const QString path = dir_.filePath(relative);
            if (!QDir().mkpath(kind == u"dir" ? path : QFileInfo(path).path()))
                return false;
            if (kind == u"program" || kind == u"slowprogram") {
                programs_.append(relative);
                QByteArray script = "#!/bin/sh\nexec </dev/null >/dev/null 2>&1\n"
                                    "printf '%s|%s\\n' \"$#\" \"$0\" >> '" +
                                    QFile::encodeName(path) + ".ran'\n";
                if (kind == u"slowprogram")
                    script += "sleep 3\n";
                if (!write(path, script, true))
                    return false;
            } else if (kind == u"junk") {
                if (!write(path, "no program\n", true))
                    return false;
            } else if (kind == u"file") {
                if (!write(path, "MZ plain file\n", false))
                    return false;
            } else if (kind == u"fifo") {
                if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
                    return false;
            } else if (kind == u"link") {
                if (!QFile::link(entry.section(u'>', 1), path))
                    return false;
            } else if (kind != u"dir") {
                return false;
            }
        }
        return true;
    }

    // One "argument count|started as" line for each run of the program.
    QStringList runsOf(const QString& program) const {
        QFile log(dir_.filePath(program + QStringLiteral(".ran")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Every entry below the folder, hidden ones included, as sorted relative paths.
    QStringList contents() const {
        QStringList found;
        QDirIterator it(dir_.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(dir_.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }

    // The folder's programs, other than `started`, that ran at all.
    QStringList programsThatRanBesides(const QString& started) const {
        QStringList ran;
        for (const QString& program : programs_)
            if (program != started && !runsOf(program).isEmpty())
                ran.append(program);
        return ran;
    }

    // What the folder holds but `started`'s own record of its runs.
    QStringList contentsBesidesRecordOf(const QString& started) const {
        QStringList found = contents();
        found.removeOne(started + QStringLiteral(".ran"));
        return found;
    }

private:
    static bool write(const QString& path, const QByteArray& content, bool runnable) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (runnable)
            permissions |= QFile::ExeOwner;
        return file.setPermissions(permissions);
    }

    QTemporaryDir dir_;
    QStringList programs_;
};
