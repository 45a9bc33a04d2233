#include "app/singleinstance.h"

bool SingleInstance::acquire(const QString &dataDirectory)
{
    m_lock = std::make_unique<QLockFile>(dataDirectory + QStringLiteral("quillbox.lock"));
    // Only a lock whose process is gone is stale; a long-running copy keeps its lock for good.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}
