#include "core/files/safefile.h"

#include "core/files/filereading.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void syncDirectory(const QByteArray &dir)
{
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// Renames from to to unless to exists; false with errno EEXIST when it does.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link fails just as atomically on a taken name.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // Nor hard links (a FAT stick): check, then rename, the best that is left.
    struct stat existing;
    if (::lstat(to.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// A complete copy of data in the target's directory, mode 0600. Where the file system allows, the copy
// has no name until it takes the target's place, so a crash in the middle of a write leaves nothing
// behind; else it is "target.XXXXXX", the name the start-up scan removes when a crash left it behind.
class Copy
{
public:
    Copy(const QByteArray &target, const QByteArray &data, bool synced) : m_target(target)
    {
        m_fd = ::open(directoryOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (m_fd < 0) {
            m_path = target + ".XXXXXX";
            m_fd = ::mkostemp(m_path.data(), O_CLOEXEC);
            if (m_fd < 0) {
                m_error = errno;
                m_path.clear();
                return;
            }
        }
        if (::fchmod(m_fd, S_IRUSR | S_IWUSR) != 0 || !writeAll(m_fd, data) || (synced && ::fsync(m_fd) != 0))
            m_error = errno;
        // A network file system may report a failed write only when the file is closed. Such a file
        // system has no unnamed files, so only a named copy needs closing before it is moved.
        if (!m_error && !m_path.isEmpty() && closeFile() != 0)
            m_error = errno;
    }
    ~Copy()
    {
        closeFile();
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;

    // errno's value when the copy could not be made; 0 when it is complete.
    int error() const { return m_error; }

    // Moves the copy into the target's place, over whatever is there; false with errno set on failure.
    bool replaceTarget()
    {
        if (m_path.isEmpty() && !linkUnderTemporaryName())
            return false;
        if (::rename(m_path.constData(), m_target.constData()) != 0)
            return false;
        m_path.clear();
        return true;
    }

    // Moves the copy into the target's place unless a file is there; false with errno EEXIST when one
    // is, or with another errno on failure.
    bool createTarget()
    {
        if (m_path.isEmpty())
            return ::linkat(AT_FDCWD, procPath().constData(), AT_FDCWD, m_target.constData(), AT_SYMLINK_FOLLOW) ==
                   0;
        if (!renameWithoutReplacing(m_path, m_target))
            return false;
        m_path.clear();
        return true;
    }

private:
    int closeFile()
    {
        const int closed = m_fd < 0 ? 0 : ::close(m_fd);
        m_fd = -1;
        return closed;
    }

    QByteArray procPath() const { return "/proc/self/fd/" + QByteArray::number(m_fd); }

    // An unnamed copy gets a name beside the target, for a rename over it.
    bool linkUnderTemporaryName()
    {
        static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = m_target + '.';
            for (int i = 0; i < 6; ++i)
                name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
            if (::linkat(AT_FDCWD, procPath().constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_path = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray m_target;
    QByteArray m_path; // the copy's name while it has one
    int m_fd = -1;
    int m_error = 0;
};

enum class Commit
{
    Replace,
    Create
};

WriteResult writeThroughCopy(const QString &path, const QByteArray &data, Durability durability, Commit commit,
                             const std::function<bool()> &stillWanted)
{
    // A rename over a link would put the data where the link stood, and a program that followed it
    // would write wherever the link points; either way the link is refused.
    if (isSymbolicLink(path))
        return {false, linkRefusal(path)};
    const bool synced = durability == Durability::Synced;
    const QByteArray target = QFile::encodeName(path);
    Copy copy(target, data, synced);
    if (copy.error() != 0)
        return {false, systemError(copy.error())};
    if (stillWanted && !stillWanted())
        return {false, {}, true};
    const bool moved = commit == Commit::Create ? copy.createTarget() : copy.replaceTarget();
    if (!moved)
        return errno == EEXIST && commit == Commit::Create ? WriteResult{false, {}, true}
                                                           : WriteResult{false, systemError(errno)};
    if (synced)
        syncDirectory(directoryOf(target));
    return {true, {}};
}

} // namespace

WriteResult writeFileSafely(const QString &path, const QByteArray &data, Durability durability,
                            const std::function<bool()> &stillWanted)
{
    return writeThroughCopy(path, data, durability, Commit::Replace, stillWanted);
}

WriteResult createFileSafely(const QString &path, const QByteArray &data)
{
    return writeThroughCopy(path, data, Durability::Synced, Commit::Create, {});
}
