/*
 * Reads note files through raw descriptors opened with O_NOFOLLOW, so a symbolic link fails to
 * open with ELOOP, which is reported as the link refusal. readFrom holds the descriptor in
 * ReadOnlyFile and takes the file's stamp from fstat on that same descriptor. It then reads in
 * growing chunks until the end of the file, or until the caller's enough test holds. fileStampOf
 * and isSymbolicLink use lstat on the path itself.
 */
#include "core/files/filereading.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first read takes the header of every usual note at once; each further read doubles.
constexpr qsizetype FirstReadSize = 4096;

QString systemError(int error)
{
    return error == ELOOP ? symbolicLinkRefusal() : QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor when it goes out of scope; copying is deleted, so the descriptor is closed
// exactly once.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC))
    {
    }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

FileStamp stampFrom(const struct stat &status)
{
    // The modification time in nanoseconds, from whole seconds and the rest: 2 s and 5 ns give
    // 2000000005.
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            quint64(status.st_ino)};
}

FileRead readFrom(const QString &path, bool (*enough)(const QByteArray &))
{
    const ReadOnlyFile file(path);
    if (file.fd() < 0)
        return {false, {}, systemError(errno), {}};
    QByteArray bytes;
    qsizetype chunk = FirstReadSize;
    FileStamp stamp;
    // A whole file is read in one go where its size is known; the extra byte sees its end.
    if (struct stat status{}; ::fstat(file.fd(), &status) == 0) {
        stamp = stampFrom(status);
        if (!enough && S_ISREG(status.st_mode))
            chunk = std::max<qsizetype>(chunk, qsizetype(status.st_size) + 1);
    }
    for (;;) {
        const qsizetype before = bytes.size();
        // A 10000-byte file with no enough test reads 10000 bytes of a 10001-byte chunk. A second
        // read of up to 20002 bytes then returns 0 and ends the loop.
        bytes.resize(before + chunk);
        const ssize_t got = ::read(file.fd(), bytes.data() + before, std::size_t(chunk));
        if (got < 0) {
            if (errno == EINTR) {
                // An interrupted read gives back the unused space and tries again.
                bytes.resize(before);
                continue;
            }
            return {false, {}, systemError(errno), stamp};
        }
        bytes.resize(before + got);
        if (got == 0 || (enough && enough(bytes)))
            return {true, bytes, {}, stamp};
        // Head reads grow through 4096, 8192, 16384 and so on, never more than 16 MiB in one read.
        chunk = std::min<qsizetype>(chunk * 2, 16 * 1024 * 1024);
    }
}

} // namespace

FileRead readWholeFile(const QString &path)
{
    return readFrom(path, nullptr);
}

FileRead readFileHead(const QString &path, bool (*enough)(const QByteArray &))
{
    return readFrom(path, enough);
}

FileStamp fileStampOf(const QString &path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampFrom(status);
}

bool isSymbolicLink(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QString symbolicLinkRefusal()
{
    return QCoreApplication::translate("FileReading",
                                       "The note file is a symbolic link; Quillbox does not follow links.");
}

QString linkRefusal(const QString &path)
{
    return QCoreApplication::translate("FileReading",
                                       "%1 is a symbolic link; Quillbox does not follow links.")
        .arg(path);
}
