#pragma once

#include <QString>
#include <QStringList>

// What one pass over the data directory found: the base names of its note files (own names and
// conflict copies, see notefilenames.h), in file name order. Only regular files count; a symbolic link
// of a note's name is listed too, so that reading it gives its problem instead of hiding the note.
struct NoteDirectoryListing
{
    QStringList fileBaseNames;

    bool contains(const QString &fileBaseName) const;
};

// Lists dir (ending in "/") with one readdir pass, and in the same pass removes the temporary files an
// interrupted save of this program left: QSaveFile (Qt 6.4) links its unnamed temporary as
// "<name>.XXXXXX" beside the target just before renaming it over the target, and where the file
// system lacks O_TMPFILE that named file exists for the whole save. Other programs' temporary files
// are theirs and stay.
NoteDirectoryListing scanNoteDirectory(const QString &dir);
