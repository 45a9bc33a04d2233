#pragma once

#include <QByteArray>
#include <QString>

// What the file system says of a file's version: a file replaced by another program (renamed over it
// or written in place) differs in one of these. The inode change time is left out: a change of mode
// or of links alone changes no content. A differing stamp may still hold the same bytes, which only
// reading can tell.
struct FileStamp
{
    qint64 size = -1; // -1: no file
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp &) const = default;
};

struct FileRead
{
    bool ok = false;
    QByteArray bytes;
    QString error;   // the system's reason when the file could not be read
    FileStamp stamp; // the file read, as it was while it was open
};

// Reads the file at path with plain system calls. A symbolic link is refused, never followed, so a
// link in the data directory cannot make the program read a file elsewhere.
FileRead readWholeFile(const QString &path);

// The same, stopping as soon as enough(bytes read so far) holds; a large file is then read no
// further than its head.
FileRead readFileHead(const QString &path, bool (*enough)(const QByteArray &));

// The stamp of path itself (a symbolic link is not followed); no file gives a stamp that does not exist.
FileStamp fileStampOf(const QString &path);

// Whether path itself (not what it points to) is a symbolic link.
bool isSymbolicLink(const QString &path);

// The reason given for a note file that is a symbolic link.
QString symbolicLinkRefusal();

// The reason given for any other file of the data directory found to be a symbolic link.
QString linkRefusal(const QString &path);
