#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running copy per data directory. A lock left behind by a crashed copy is taken over.
class SingleInstance final
{
public:
    struct Outcome
    {
        enum class Status
        {
            Acquired,
            HeldByAnotherCopy, // a live copy runs on the directory
            Failed             // the lock could not be made at all: error says why
        };
        Status status = Status::Failed;
        QString error;
    };

    Outcome acquire(const QString &dataDirectory);

private:
    std::unique_ptr<QLockFile> m_lock;
};
