#include "core/files/safefile.h"

#include "core/files/filereading.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool syncDirectory(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

WriteResult writeFileSafely(const QString &path, const QByteArray &data, Durability durability)
{
    // QSaveFile would replace the file the link points to, wherever that is.
    if (isSymbolicLink(path))
        return {false, linkRefusal(path)};
    const bool synced = durability == Durability::Synced;
    QSaveFile file(path);
    const auto abandon = [&file](const QString &reason) {
        file.cancelWriting();
        return WriteResult{false, reason};
    };
    // Every file written here is the user's alone, whatever mode the file it replaces had: QSaveFile
    // would copy that mode, and a note made by another program or a settings file made by hand may
    // be readable by everyone.
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return abandon(file.errorString());
    if (file.write(data) != data.size() || !file.flush())
        return abandon(file.errorString());
    if (synced && ::fsync(file.handle()) != 0)
        return abandon(systemError(errno));
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return {false, file.errorString()};
    if (synced)
        syncDirectory(QFileInfo(path).absolutePath());
    return {true, {}};
}

void removeLeftoverTemporaryFiles(const QString &dir)
{
    // QSaveFile (Qt 6.4) writes into an unnamed O_TMPFILE file and on commit links it as
    // "<name>.XXXXXX" beside the target before renaming it over the target; where the file system
    // lacks O_TMPFILE, that named file exists for the whole save. A kill in between leaves it behind.
    // Read with readdir: this runs at every start, over a directory of hundreds of notes.
    const QByteArray directory = QFile::encodeName(dir);
    DIR *entries = ::opendir(directory.constData());
    if (!entries)
        return;
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        if (::fnmatch("*.nte.??????", entry->d_name, 0) == 0 ||
            ::fnmatch("quillbox.ini.??????", entry->d_name, 0) == 0)
            leftovers.append(QByteArray(entry->d_name));
    }
    ::closedir(entries);
    for (const QByteArray &name : leftovers)
        ::unlink((directory + '/' + name).constData());
}
