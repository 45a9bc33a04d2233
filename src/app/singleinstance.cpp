#include "app/singleinstance.h"

#include "core/startup/machinelocal.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView ShowRequest = "show\n";
constexpr int AnswerWaitMs = 1000;

QString socketPathOf(const QString &dataDirectory, const QString &runtimeDirectory)
{
    return runtimeDirectory + QStringLiteral("quillbox-%1.socket").arg(dataDirectoryKey(dataDirectory));
}

// Why the program cannot write in directory, or nothing.
QString writeProblem(const QString &directory)
{
    if (::access(QFile::encodeName(directory).constData(), W_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// QLockFile tells only its kind of failure; the directory tells the system's reason.
QString lockFailureReason(const QString &runtimeDirectory, QLockFile::LockError error)
{
    if (const QString problem = writeProblem(runtimeDirectory); !problem.isEmpty())
        return QStringLiteral("%1: %2").arg(runtimeDirectory, problem);
    return error == QLockFile::PermissionError
               ? QString::fromLocal8Bit(std::strerror(EACCES))
               : QCoreApplication::translate("SingleInstance", "the lock file cannot be made");
}

// A lock file that cannot be read (empty, a directory), one written on another machine, and one
// whose process is gone hold nothing: no copy of this machine can be running behind them.
bool heldByLiveCopy(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath(const QString &dataDirectory, const QString &runtimeDirectory)
{
    return runtimeDirectory + QStringLiteral("quillbox-%1.lock").arg(dataDirectoryKey(dataDirectory));
}

SingleInstance::Outcome SingleInstance::acquire(const QString &dataDirectory, const QString &runtimeDirectory)
{
    // A directory the notes cannot be saved in is no place to run, whoever holds the lock.
    if (const QString problem = writeProblem(dataDirectory); !problem.isEmpty())
        return {Outcome::Status::Failed, QStringLiteral("%1: %2").arg(dataDirectory, problem)};
    const QString path = lockFilePath(dataDirectory, runtimeDirectory);
    m_socketPath = socketPathOf(dataDirectory, runtimeDirectory);
    m_lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale; a long-running copy keeps its lock for good.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const QLockFile::LockError error = m_lock->error();
        if (error != QLockFile::LockFailedError)
            return {Outcome::Status::Failed,
                    QStringLiteral("%1: %2").arg(dataDirectory, lockFailureReason(runtimeDirectory, error))};
        if (heldByLiveCopy(*m_lock))
            return {Outcome::Status::HeldByAnotherCopy, {}};
        if (!m_lock->removeStaleLockFile() || !m_lock->tryLock(0))
            return {Outcome::Status::Failed,
                    QStringLiteral("%1: the lock file %2 is not held by a running Quillbox but cannot be "
                                   "replaced; it may be removed.")
                        .arg(dataDirectory, path)};
    }
    // The lock holds this machine's name and the process number: the user's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    listen();
    return {Outcome::Status::Acquired, {}};
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket left there is a crashed copy's.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath)) {
        qWarning("quillbox: a second copy cannot reach this one: %s",
                 qUtf8Printable(m_server->errorString()));
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *caller = m_server->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
                if (caller->readAll().contains(ShowRequest))
                    Q_EMIT showRequested();
            });
        }
    });
}

bool SingleInstance::askRunningCopyToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
    socket.write(ShowRequest.data(), ShowRequest.size());
    socket.waitForBytesWritten(AnswerWaitMs);
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}
