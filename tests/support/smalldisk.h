#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A small tmpfs mounted on a temporary directory for the length of a test, to fill up or to find
// full. Mounting needs the permission to; mounted() says whether it worked.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &size)
        : m_mounted(QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=") + size, QStringLiteral("tmpfs"),
                                       m_mountPoint.path()}) == 0)
    {
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_mountPoint.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // The directory, ending in a slash, as the program takes its data directory.
    QString path() const { return m_mountPoint.path() + QLatin1Char('/'); }

    // Takes every free block with one file, so that the next write fails for want of space.
    bool fill() const
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
    bool freeUp() const { return QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return path() + QStringLiteral("filler"); }

    QTemporaryDir m_mountPoint;
    bool m_mounted;
};
