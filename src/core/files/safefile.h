#pragma once

#include <QByteArray>
#include <QString>

struct WriteResult
{
    bool ok = false;
    QString error; // the system's reason when the write failed
};

enum class Durability
{
    Synced,  // the data and the directory entry are on disk when the call returns
    Unsynced // only for measuring what the syncs cost
};

// Replaces the file at path with data atomically: the old file stays whole until the new one is
// complete on disk. The file ends with mode 0600, whatever mode it had before. Every note file and the
// settings file is written here.
//
// QSaveFile alone is not enough: on a full disk its commit() reports success with a truncated file
// unless flush() is checked first, and it ignores a failed fdatasync; hence the explicit flush and
// fsync of the file and of its directory.
WriteResult writeFileSafely(const QString &path, const QByteArray &data,
                            Durability durability = Durability::Synced);
