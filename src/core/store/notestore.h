#pragma once

#include "core/files/safefile.h"
#include "core/store/notecollection.h"
#include "core/store/notemover.h"
#include "core/store/notesorter.h"

#include <QList>
#include <QString>

#include <optional>

class Clock;
class RandomSource;

// A note that LoadAllNotes could not read or convert, and the system's reason. The note keeps its
// place in the collection either way.
struct LoadProblem
{
    int n = 0;
    QString error;
};

struct DeleteResult
{
    bool ok = false;
    QString error; // the system's reason when the file could not be deleted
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

    QString NowStamp() const;

    // Fills every record from its file; the collection must hold the file base names. Removes the
    // temporary files of interrupted saves first, and rewrites legacy files in the current format.
    // A note file that is a symbolic link is not followed: it is a problem of its own.
    QList<LoadProblem> LoadAllNotes();
    // Appends, after the listed notes and up to the note limit, every complete note file of the data
    // directory that the collection does not list, in file name order: the note of a save that was
    // cut off before the settings file listed it. Returns their numbers; LoadAllNotes fills them.
    QList<int> RecoverUnlistedNotes();
    // Refuses a note file that is a symbolic link: the save would land wherever the link points.
    WriteResult WriteNoteFile(int n, const QString &content);
    // The content for the content box, or the access-denied, corrupted or too-large text.
    QString ReadNoteText(int n) const;

    // The selected protected note has been unlocked by its password. The caller clears it whenever
    // the list selection changes.
    bool NoteUnlocked() const { return m_noteUnlocked; }
    void setNoteUnlocked(bool unlocked) { m_noteUnlocked = unlocked; }
    bool CheckNotePassword(int n, const QString &password) const;

    // The protection changes, applied once the protection dialog has checked the passwords.
    // text1 is the content box's text; nothing keeps the content the file holds.
    WriteResult Lock(int n, const QString &password, const std::optional<QString> &text1);
    WriteResult ChangePassword(int n, const QString &newPassword, const std::optional<QString> &text1);
    ProtectionResult RemoveProtection(int n);
    QString Unlock(int n, const QString &password);
    ProtectionResult UnlockPermanently(int n);

    // On success the new note is note 1 and its file is written.
    WriteResult SaveNewNote(const QString &subject, const QString &content);
    WriteResult SaveEditedNote(int n, const QString &subject, const QString &content);
    DeleteResult DeleteNote(int n);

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
    };

    QString pathOf(const QString &fileBaseName) const;
    ContentRead readContent(int n) const;
    WriteResult protectWith(int n, const QString &password, const std::optional<QString> &text1);
    ProtectionResult dropProtection(int n);
    QString freeFileBaseName() const;

    QString m_directory;
    const Clock &m_clock;
    RandomSource &m_random;
    NoteCollection m_notes;
    NoteSorter m_sorter;
    bool m_noteUnlocked = false;
};
