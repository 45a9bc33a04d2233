/*
 * Reads the data directory in one readdir pass, keeping the base names of note files and
 * collecting the leftovers of interrupted saves, which are unlinked only after the directory is
 * closed. The names are sorted at the end, which contains relies on for its binary search.
 */
#include "core/store/notedirectory.h"

#include "core/store/notefilenames.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>

namespace {

bool isLeftoverOfOwnSave(const char *name)
{
    // Each "?" matches one character, so only a name with exactly six characters after ".nte." or
    // "quillbox.ini." is removed.
    return ::fnmatch("*.nte.??????", name, 0) == 0 || ::fnmatch("quillbox.ini.??????", name, 0) == 0;
}

} // namespace

bool NoteDirectoryListing::contains(const QString &fileBaseName) const
{
    return std::binary_search(fileBaseNames.cbegin(), fileBaseNames.cend(), fileBaseName);
}

NoteDirectoryListing scanNoteDirectory(const QString &dir)
{
    NoteDirectoryListing listing;
    const QByteArray directory = QFile::encodeName(dir);
    DIR *entries = ::opendir(directory.constData());
    // A directory that cannot be opened gives an empty listing, with no reason given.
    if (!entries)
        return listing;
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        const unsigned char type = entry->d_type;
        // DT_UNKNOWN is kept because some file systems leave d_type unset; directories and other
        // kinds are skipped.
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue;
        if (isLeftoverOfOwnSave(entry->d_name)) {
            leftovers.append(QByteArray(entry->d_name));
        } else if (const std::optional<QString> name = noteFileBaseNameOf(QFile::decodeName(entry->d_name))) {
            listing.fileBaseNames.append(*name);
        }
    }
    ::closedir(entries);
    for (const QByteArray &name : std::as_const(leftovers))
        ::unlink((directory + name).constData());
    std::sort(listing.fileBaseNames.begin(), listing.fileBaseNames.end());
    return listing;
}
