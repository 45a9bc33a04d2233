#include "core/startup/machinelocal.h"

#include "core/startup/datadirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An XDG base directory counts only when it is an absolute path; anything else is ignored.
QString absoluteEnvironmentPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? withClosingSlash(QDir::cleanPath(value)) : QString();
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString dataDirectoryKey(const QString &dataDirectory)
{
    const QFileInfo info(dataDirectory);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex().left(32));
}

QString preparePrivateDirectory(const QString &directory)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(directory));
    QDir().mkpath(QFileInfo(QDir::cleanPath(directory)).absolutePath());
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QStringLiteral("%1: %2").arg(directory, systemReason());
    // lstat: a symbolic link put in its place by someone else must not be followed.
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return QStringLiteral("%1: %2").arg(directory, systemReason());
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return QStringLiteral("%1 is not a directory of this user").arg(directory);
    // The user's own directory, opened to others by hand or by an older tool: closed again.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(path.constData(), S_IRWXU) != 0)
        return QStringLiteral("%1: %2").arg(directory, systemReason());
    return {};
}

QString machineRuntimeDirectory(QString *error)
{
    const QString runtime = absoluteEnvironmentPath("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        // The session's own directory: made by the login, private to the user; used as it is.
        if (QFileInfo(runtime).isDir())
            return runtime;
        *error = QStringLiteral("%1 (XDG_RUNTIME_DIR) is not a directory").arg(runtime);
        return {};
    }
    const QString shared = QStringLiteral("/tmp/quillbox-%1/").arg(::getuid());
    const QString problem = preparePrivateDirectory(shared);
    if (problem.isEmpty())
        return shared;
    const QString state = machineStateDirectory() + QStringLiteral("run/");
    if (preparePrivateDirectory(machineStateDirectory()).isEmpty() &&
        preparePrivateDirectory(state).isEmpty())
        return state;
    *error = problem;
    return {};
}

QString machineStateDirectory()
{
    QString base = absoluteEnvironmentPath("XDG_STATE_HOME");
    if (base.isEmpty())
        base = withClosingSlash(QDir::homePath()) + QStringLiteral(".local/state/");
    return base + QStringLiteral("quillbox/");
}
