#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A tiny tmpfs (64 KiB) mounted for the length of a test, so that a full disk and a read-only
// directory are real. It mounts over the given directory, or over a temporary one of its own, and
// needs the permission to mount: mounted() says whether it worked and failure() why not.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &directory = {})
        : m_path(QFile::encodeName(QDir::cleanPath(directory.isEmpty() ? m_ownDirectory.path() : directory)))
    {
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        if (!m_mounted)
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }
    // The directory, ending in a slash, as the program takes its data directory.
    QString path() const { return QFile::decodeName(m_path) + QLatin1Char('/'); }

    bool makeReadOnly() const
    {
        return ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }

    // Takes every free block with one file, "filler", so that the next write fails for want of
    // space; true once the disk is full.
    bool fill() const
    {
        const int fd = ::open((m_path + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(1024, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    bool freeUp() const { return ::unlink((m_path + "/filler").constData()) == 0; }

private:
    QTemporaryDir m_ownDirectory;
    QByteArray m_path;
    bool m_mounted = false;
    QString m_failure;
};
