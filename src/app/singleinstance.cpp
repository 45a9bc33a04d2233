#include "app/singleinstance.h"

#include "core/startup/machinelocal.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The socket address of path; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    if (name.size() >= qsizetype(sizeof address->sun_path))
        return false;
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    for (const QSocketNotifier *caller : findChildren<QSocketNotifier *>())
        ::close(int(caller->socket()));
    m_listening.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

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
    sockaddr_un address{};
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The lock is ours: a socket left there is a crashed copy's.
    ::unlink(QFile::encodeName(m_socketPath).constData());
    // Made for the user alone from the first moment.
    const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
    const bool bound = listener >= 0 && socketAddress(m_socketPath, &address) &&
                       ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(listener, SOMAXCONN) != 0) {
        qWarning("quillbox: a second copy cannot reach this one: %s", std::strerror(errno));
        if (listener >= 0)
            ::close(listener);
        return;
    }
    m_listener = listener;
    m_listening = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
}

void SingleInstance::acceptCallers()
{
    int caller = -1;
    while ((caller = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto *reading = new QSocketNotifier(caller, QSocketNotifier::Read, this);
        connect(reading, &QSocketNotifier::activated, this,
                [this, reading, caller, received = QByteArray()]() mutable {
                    char buffer[64];
                    ssize_t count = 0;
                    while ((count = ::read(caller, buffer, sizeof buffer)) > 0)
                        received.append(buffer, count);
                    const bool asked = received.contains(ShowRequest);
                    if (asked || count == 0 || (errno != EAGAIN && errno != EINTR)) {
                        // Closed before anything else runs: the slot may show windows and spin the loop.
                        reading->setEnabled(false);
                        ::close(caller);
                        reading->deleteLater();
                    }
                    if (asked)
                        Q_EMIT showRequested();
                });
    }
}

bool SingleInstance::askRunningCopyToShow() const
{
    sockaddr_un address{};
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    // A copy that does not take the call within the wait is taken for gone.
    const timeval wait{AnswerWaitMs / 1000, (AnswerWaitMs % 1000) * 1000};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const bool sent = socketAddress(m_socketPath, &address) &&
                      ::connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                      ::send(connection, ShowRequest.data(), size_t(ShowRequest.size()), MSG_NOSIGNAL) ==
                          ssize_t(ShowRequest.size());
    ::close(connection);
    return sent;
}
