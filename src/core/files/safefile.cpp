#include "files/safefile.h"

#include <QDir>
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

WriteResult writeFileSafely(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // A file that already exists keeps its permissions (QSaveFile copies them); a new one is private.
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (!QFileInfo::exists(path))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (::fsync(file.handle()) != 0) {
        const QString reason = systemError(errno);
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return {false, file.errorString()};
    syncDirectory(QFileInfo(path).absolutePath());
    return {true, {}};
}

void removeLeftoverTemporaryFiles(const QString &dir)
{
    // QSaveFile names its temporary files "<name>.XXXXXX" beside the target.
    const QDir directory(dir);
    const QStringList patterns{QStringLiteral("*.nte.??????"), QStringLiteral("quillbox.ini.??????")};
    const QStringList leftovers = directory.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : leftovers)
        QFile::remove(directory.filePath(name));
}
