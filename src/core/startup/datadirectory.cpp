/*
 * Chooses where the program's data lives and creates it when it is missing. chooseDataDirectory
 * returns a path ending in '/'. prepareDataDirectory then makes sure that path is a directory and
 * reports the reason when it cannot be made one.
 */
#include "core/startup/datadirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString withClosingSlash(const QString &directory)
{
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}

QString chooseDataDirectory(const QString &givenDirectory, const QString &programDirectory,
                            const QString &xdgDataHome)
{
    // A relative --dir is resolved against the working directory at the time of the call: "notes"
    // run from /home/u gives "/home/u/notes/".
    if (!givenDirectory.isEmpty())
        return withClosingSlash(QDir::cleanPath(QDir::current().absoluteFilePath(givenDirectory)));
    const QString portable = withClosingSlash(programDirectory);
    // Only a regular quillbox.ini file beside the program marks a portable install.
    if (QFileInfo(portable + QStringLiteral("quillbox.ini")).isFile())
        return portable;
    return withClosingSlash(QDir::cleanPath(xdgDataHome)) + QStringLiteral("quillbox/");
}

bool prepareDataDirectory(const QString &directory, QString *error)
{
    const QString path = QDir::cleanPath(directory);
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    // A non-directory of that name blocks creation. error is written only on a failure path, so
    // the caller must pass a valid pointer.
    if (info.exists()) {
        *error = QCoreApplication::translate("DataDirectory", "%1 is not a directory").arg(directory);
        return false;
    }
    // Parents are made as mkdir -p would; the data directory itself is private.
    QDir().mkpath(info.absolutePath());
    // The process umask can narrow S_IRWXU (0700) further.
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0) {
        *error = QStringLiteral("%1: %2").arg(directory, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}
