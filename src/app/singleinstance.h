#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running copy per data directory. A lock left behind by a crashed copy is taken over.
class SingleInstance final
{
public:
    // False when another live copy holds the directory.
    bool acquire(const QString &dataDirectory);

private:
    std::unique_ptr<QLockFile> m_lock;
};
