#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

// One running copy per data directory on this machine. The lock lives in the machine's run-time
// directory, named after the data directory's real path, never in the data directory: a sync tool
// or a network home carries the notes to other machines, and their copies must not block this one.
// Only a lock held by a live copy of this machine counts; the lock of a crashed copy, one written
// on another machine and a lock file that holds no lock at all are taken over.
//
// The copy that holds the lock listens beside it; a second copy asks it to show its window.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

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

    SingleInstance();
    ~SingleInstance() override;

    // dataDirectory must exist; runtimeDirectory ends in "/".
    Outcome acquire(const QString &dataDirectory, const QString &runtimeDirectory);

    // Asks the copy that holds the lock to bring its window to the front. False when none answered.
    bool askRunningCopyToShow() const;

    static QString lockFilePath(const QString &dataDirectory, const QString &runtimeDirectory);

Q_SIGNALS:
    // A second copy was started on the data directory.
    void showRequested();

private:
    void listen();
    void acceptCallers();

    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1; // the listening socket, a plain Unix socket: no network library at start
    std::unique_ptr<QSocketNotifier> m_listening;
    QString m_socketPath;
};
