#pragma once

#include <QByteArray>
#include <QString>

struct FileRead
{
    bool ok = false;
    QByteArray bytes;
    QString error; // the system's reason when the file could not be read
};

// Reads the file at path with plain system calls. A symbolic link is refused, never followed, so a
// link in the data directory cannot make the program read a file elsewhere.
FileRead readWholeFile(const QString &path);

// The same, stopping as soon as enough(bytes read so far) holds; a large file is then read no
// further than its head.
FileRead readFileHead(const QString &path, bool (*enough)(const QByteArray &));

// Whether path itself (not what it points to) is a symbolic link.
bool isSymbolicLink(const QString &path);

// The reason given for a note file that is a symbolic link.
QString symbolicLinkRefusal();

// The reason given for any other file of the data directory found to be a symbolic link.
QString linkRefusal(const QString &path);
