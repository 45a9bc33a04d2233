#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {

// QLockFile tells only its kind of failure; the directory tells the system's reason.
QString lockFailureReason(const QString &dataDirectory, QLockFile::LockError error)
{
    if (::access(QFile::encodeName(dataDirectory).constData(), W_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return error == QLockFile::PermissionError
               ? QString::fromLocal8Bit(std::strerror(EACCES))
               : QCoreApplication::translate("SingleInstance", "the lock file cannot be made");
}

// A lock that names a process of this machine that is gone could not be taken over: the directory
// does not let the stale lock be removed.
bool heldByLiveCopy(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return true;
    if (host != QSysInfo::machineHostName())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

SingleInstance::Outcome SingleInstance::acquire(const QString &dataDirectory)
{
    const QString path = dataDirectory + QStringLiteral("quillbox.lock");
    m_lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale; a long-running copy keeps its lock for good.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const QLockFile::LockError error = m_lock->error();
        if (error == QLockFile::LockFailedError && heldByLiveCopy(*m_lock))
            return {Outcome::Status::HeldByAnotherCopy, {}};
        return {Outcome::Status::Failed,
                QStringLiteral("%1: %2").arg(dataDirectory, lockFailureReason(dataDirectory, error))};
    }
    // The lock holds this machine's name and the process number; like every file of the data
    // directory it is the user's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {Outcome::Status::Acquired, {}};
}
