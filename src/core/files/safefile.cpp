#include "core/files/safefile.h"

#include "core/files/filereading.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
