#pragma once

#include "core/files/filereading.h"
#include "core/files/safefile.h"
#include "core/store/notecollection.h"
#include "core/store/notemover.h"
#include "core/store/notesorter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Clock;
class RandomSource;
struct NoteDirectoryListing;

// A note that LoadAllNotes could not read or convert, and the system's reason. The note keeps its
// place in the collection either way.
struct LoadProblem
{
    int n = 0;
    QString error;
};

// What the start found: the problems of the listed notes, and the notes taken in because their files
// lie in the data directory without being listed (arrived from another machine, or saved just before
// a crash cut off the settings file).
struct LoadOutcome
{
    QList<LoadProblem> problems;
    QList<int> arrived;
};

struct DeleteResult
{
    bool ok = false;
    QString error;        // the system's reason when the file could not be deleted
    bool changed = false; // not deleted: another program changed the file since it was shown
};

// The notes an outside change of the data directory touched, by file base name.
struct DirectoryChanges
{
    QStringList changed; // header or content differs from what the store knew
    QStringList arrived; // appended to the collection
    QStringList removed; // their files are gone; they left the collection

    bool any() const { return !changed.isEmpty() || !arrived.isEmpty() || !removed.isEmpty(); }
};

// A replacing write found the note's file changed or removed by another program since the store saw
// it, and kept the text to be written as a note of its own instead.
struct ConflictCopy
{
    int n = 0; // the new note, placed right after the other version (or in its place)
    bool otherVersionGone = false;
};

// The outcome of a protection change that puts new text in the content box.
struct ProtectionResult
{
    WriteResult write;
    QString text1; // what the content box shows now
};

// The notes and their files in the data directory. Every store operation works on note n, the
// 1-based index in the collection (the list's selected row + 1). A write that fails leaves the file,
// the collection and every record as they were, and says why.
class NoteStore final
{
public:
    static constexpr QLatin1StringView AccessDeniedText{QT_TRANSLATE_NOOP(
        "NoteStore",
        "ACCESS DENIED\r\n\r\nThis note is password protected.  If you know the password, you can click "
        "on the LOCK button on the left.")};
    static constexpr QLatin1StringView CorruptedText{QT_TRANSLATE_NOOP(
        "NoteStore",
        "W A R N I N G\r\n\r\nThis note is corrupted or missing.  You should try to delete it.")};
    static constexpr QLatin1StringView TooLargeText{QT_TRANSLATE_NOOP(
        "NoteStore",
        "T O O   L A R G E\r\n\r\nThis note is larger than 4 MB, too large to show or edit here.  Its file "
        "is kept as it is: locking, unlocking and deleting it keep or remove it whole.")};
    // A note file larger than this is never read to be shown: reading and laying out its content
    // would hold the window for seconds and take memory many times its size.
    static constexpr qint64 LargestShownNoteFile = 4 * 1024 * 1024;

    // dataDirectory ends in "/".
    NoteStore(const QString &dataDirectory, const Clock &clock, RandomSource &random);
    Q_DISABLE_COPY_MOVE(NoteStore)

    const NoteCollection &collection() const { return m_notes; }
    // Replaces the collection with the notes the settings file lists, in its order, before
    // RecoverUnlistedNotes and LoadAllNotes fill it.
    void setListedNotes(const NoteCollection &listed) { m_notes = listed; }
    QString noteFilePath(int n) const;
    static QString fileBaseNameFor(int number);
    // What the list shows for a file that holds no text at all (a picture, a program) in place of
    // its first bytes: the file's name and what it is.
    static QString notANoteSubject(const QString &fileBaseName);

    QString NowStamp() const;

    // Fills every record from its file; the collection must hold the file base names. Rewrites legacy
    // files in the current format. A note file that is a symbolic link is not followed: it is a
    // problem of its own.
    QList<LoadProblem> LoadAllNotes();
    // The start: appends, after the listed notes and up to the note limit, every note file of the
    // listing the collection does not list, in file name order, then fills every record, each file
    // opened once. An unlisted file that is not a complete note of the current format stays out.
    LoadOutcome loadNotes(const NoteDirectoryListing &listing);
    // Brings the collection up to date with the data directory after another program changed it:
    // records of changed files are read again, arrived note files are appended, notes whose files
    // are gone leave, except kept (the note open in the editor, which its save settles).
    DirectoryChanges syncWithDirectory(const QString &kept = {});
    // Refuses a note file that is a symbolic link: the save would land wherever the link points.
    WriteResult WriteNoteFile(int n, const QString &content);
    // The content for the content box, or the access-denied, corrupted or too-large text.
    QString ReadNoteText(int n) const;
    // The text of note n to search in: an unprotected note's content; nothing for a protected note
    // (unlocked or not), for a file that cannot be read and for one too large to show.
    std::optional<QString> readSearchableText(int n) const;

    // The selected protected note has been unlocked by its password. The caller clears it whenever
    // the list selection changes.
    bool NoteUnlocked() const { return m_noteUnlocked; }
    void setNoteUnlocked(bool unlocked) { m_noteUnlocked = unlocked; }
    bool CheckNotePassword(int n, const QString &password) const;

    // The protection changes, applied once the protection dialog has checked the passwords.
    // text1 is the content box's text; nothing keeps the content the file holds.
    WriteResult Lock(int n, const QString &password, const std::optional<QString> &text1);
    WriteResult changePassword(int n, const QString &newPassword, const std::optional<QString> &text1);
    ProtectionResult removeProtection(int n);
    QString Unlock(int n, const QString &password);
    ProtectionResult unlockPermanently(int n);

    // On success the new note is note 1 and its file is written.
    WriteResult SaveNewNote(const QString &subject, const QString &content);
    // Like every write that replaces a note file (the protection changes too), this checks first that
    // the file is still the one the store read; if another program changed or removed it, the text is
    // saved as a conflict copy instead (see takeConflictCopy) and the other version stays.
    WriteResult SaveEditedNote(int n, const QString &subject, const QString &content);
    // A file changed since it was shown is not deleted unless evenIfChanged: the result says so.
    DeleteResult DeleteNote(int n, bool evenIfChanged = false);

    // The conflict copy the last write made, once.
    std::optional<ConflictCopy> takeConflictCopy() { return std::exchange(m_conflict, std::nullopt); }
    static QString conflictCopySubject(const QString &subject);

    // Reorders the notes by one of the six sort orders; selectedRow is the list row to follow.
    SortResult sort(int order, int selectedRow, int sortMode);
    // Moves the note of list row selectedRow (-1 for none) one step or to an end.
    MoveResult move(int selectedRow, MoveDirection direction, int sortMode);

    // The first content line, trimmed, of the first unprotected note whose subject is keyword + "z"
    // in any case; else the empty text.
    QString ReadKeyword(const QString &keyword) const;

private:
    struct ContentRead
    {
        bool ok = false;
        QString content;
        QString error;
        FileStamp stamp;
        quint64 digest = 0;
    };

    // What the store last saw of a note file: its header as the record holds it, and its whole
    // content as last shown or written.
    struct SeenFile
    {
        FileStamp header;
        FileStamp content;
        quint64 digest = 0;
        bool digestKnown = false;
    };

    QString pathOf(const QString &fileBaseName) const;
    ContentRead readContent(int n) const;
    WriteResult protectWith(int n, const QString &password, const std::optional<QString> &text1);
    ProtectionResult dropProtection(int n);
    QString freeFileBaseName() const;
    // Fills record n from its file; true when the file holds a complete note of the current format.
    // At start a legacy file is rewritten, and a file read whole counts as seen: nothing was shown
    // before it. A record read again after an outside change leaves what was seen as it was.
    enum class LoadKind
    {
        AtStart,
        Arrival,
        Refresh
    };
    bool loadRecord(int n, QList<LoadProblem> *problems, LoadKind kind);
    void noteContentSeen(const QString &fileBaseName, const FileStamp &stamp, quint64 digest) const;
    bool unchangedSinceSeen(int n) const;
    // Writes content over note n when its file is as the store saw it, else as a conflict copy.
    WriteResult replaceNoteFile(int n, const QString &content);
    WriteResult saveConflictCopy(int n, const QString &content);
    // Writes record n's new file under its name, or under the next free one when another program
    // took that name meanwhile.
    WriteResult createNoteFile(int n, const QString &content);
    enum class NoteFileWrite
    {
        Create,            // never over a file that exists
        Replace,           // over whatever is there
        ReplaceIfUnchanged // over the file only while it is the version the store saw
    };
    WriteResult writeNote(int n, const QString &content, NoteFileWrite how);

    QString m_directory;
    const Clock &m_clock;
    RandomSource &m_random;
    NoteCollection m_notes;
    NoteSorter m_sorter;
    bool m_noteUnlocked = false;
    // Showing a note is a read, and what it shows is what a later write must find.
    mutable QHash<QString, SeenFile> m_seen;
    // Unlisted files that were no complete note, as they were then: read again only once changed.
    QHash<QString, FileStamp> m_notNotes;
    std::optional<ConflictCopy> m_conflict;
};
