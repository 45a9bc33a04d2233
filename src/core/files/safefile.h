#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct WriteResult
{
    bool ok = false;
    QString error; // the system's reason when the write failed
    // Another program got there first: the name was taken (a new file), or the file being replaced
    // was changed meanwhile (the caller's check said so). Nothing was written; error is empty.
    bool overtaken = false;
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
// The data goes to a copy beside the file (unnamed while the file system allows, so a crash leaves
// nothing behind), is written whole, checked and synced, and only then moved over the file. Checking
// every write matters: on a full disk the error may only show there, and the file would be replaced
// by a truncated copy.
//
// stillWanted, when given, runs once the new copy is complete, just before the rename: a false answer
// leaves the old file alone and reports the write as overtaken. It keeps the time in which another
// program's change can be replaced unseen down to the rename itself.
WriteResult writeFileSafely(const QString &path, const QByteArray &data,
                            Durability durability = Durability::Synced,
                            const std::function<bool()> &stillWanted = {});

// Writes a new file at path the same way, but never replaces one: when another program (a sync tool
// bringing a note from another machine) put a file there meanwhile, that file stays and the write is
// reported as overtaken.
WriteResult createFileSafely(const QString &path, const QByteArray &data);
