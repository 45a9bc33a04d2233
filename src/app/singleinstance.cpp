#include "app/singleinstance.h"

#include <QFile>

bool SingleInstance::acquire(const QString &dataDirectory)
{
    const QString path = dataDirectory + QStringLiteral("quillbox.lock");
    m_lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale; a long-running copy keeps its lock for good.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return false;
    // The lock holds this machine's name and the process number; like every file of the data
    // directory it is the user's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
