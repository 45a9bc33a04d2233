/*
 * Keeps the in-memory note collection in step with the .nte files of the data directory: it fills
 * records from file headers, reads content for the content box, search and keywords, and writes
 * notes back. Every write goes through writeNote, which composes the file from the record and the
 * stored content and then records in m_seen exactly what it wrote; showing a note records its
 * stamp and digest there too. Replacing writes compare the file on disk with m_seen, and when
 * another program changed or removed it the text goes to a conflict copy under a fresh name.
 * loadNotes and syncWithDirectory use m_seen and m_notNotes to tell changed, arrived and removed
 * files apart. Notes are addressed by 1-based index n, so every insert or removal shifts the
 * indices after it.
 */
#include "core/store/notestore.h"

#include "core/files/filereading.h"
#include "core/files/textcodec.h"
#include "core/store/notedirectory.h"
#include "core/store/notefile.h"
#include "core/store/notefilenames.h"
#include "core/store/scrambling.h"
#include "core/store/stamp.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype HeaderLines = 5;

// Line 5 of a note file: the head of its stored content; empty when the file has none.
QByteArray fifthLine(const QString &path)
{
    const FileRead file = readFileHead(path, holdsFifthLine);
    const QList<QByteArray> lines = splitLines(file.bytes, HeaderLines);
    return lines.size() < HeaderLines ? QByteArray() : lines.last();
}

// A dangling link counts too: writing through it would create a file elsewhere.
bool pathIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A subject is one line of the file: line breaks a paste may bring would split it.
QString cleanSubject(QString subject)
{
    subject.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return trimSpaces(subject);
}

// The context matches the one the header's QT_TRANSLATE_NOOP texts use, so those texts and the
// messages here translate from one context.
QString tr(const char *text)
{
    return QCoreApplication::translate("NoteStore", text);
}

// The longest subject the subject box takes.
constexpr qsizetype LongestSubject = 250;

// Tells whether two reads of a file gave the same bytes. Another program's change, not an attacker,
// is what it must see, so a fast 64-bit hash with the size serves.
quint64 digestOf(const QByteArray &bytes)
{
    // The seed is fixed, so equal bytes give equal digests across calls and runs. Only equality of
    // two digests is ever tested.
    return qHashBits(bytes.constData(), size_t(bytes.size()), 0x5157424f58ULL) ^ quint64(bytes.size());
}

} // namespace

NoteStore::NoteStore(const QString &dataDirectory, const Clock &clock, RandomSource &random)
    : m_directory(dataDirectory), m_clock(clock), m_random(random)
{
}

QString NoteStore::noteFilePath(int n) const
{
    // n is 1-based, as everywhere in the store.
    return pathOf(m_notes.note(n).fileBaseName);
}

QString NoteStore::pathOf(const QString &fileBaseName) const
{
    // m_directory already ends in "/", so "quil0007" gives the directory followed by
    // "quil0007.nte".
    return m_directory + fileBaseName + QLatin1String(".nte");
}

QString NoteStore::fileBaseNameFor(int number)
{
    // Width 4 is a minimum with zero padding: 7 gives "quil0007" and 12345 gives "quil12345".
    return QStringLiteral("quil%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString NoteStore::notANoteSubject(const QString &fileBaseName)
{
    return tr("%1.nte: not a note (binary file)").arg(fileBaseName);
}

QString NoteStore::NowStamp() const
{
    return ::NowStamp(m_clock);
}

bool NoteStore::loadRecord(int n, QList<LoadProblem> *problems, LoadKind kind)
{
    // The record is cleared except for its name, so a protection flag or key block from an earlier
    // load cannot survive a file that no longer has them.
    NoteRecord &record = m_notes.note(n);
    const QString fileBaseName = record.fileBaseName;
    record = NoteRecord{};
    record.fileBaseName = fileBaseName;

    const QString path = noteFilePath(n);
    const FileRead file = readFileHead(path, holdsNoteFileHeader);
    // The header stamp is refreshed for every kind of load, so syncWithDirectory compares against
    // the latest read.
    m_seen[fileBaseName].header = file.stamp;
    // When the head read covered the whole file (the byte count equals the stamp's size), its
    // digest becomes the content seen, so a later replacing write can compare even though the note
    // was never shown. Refresh skips this and keeps the version last shown as the reference.
    if (kind != LoadKind::Refresh && file.ok && file.bytes.size() == file.stamp.size)
        noteContentSeen(fileBaseName, file.stamp, digestOf(file.bytes));
    const NoteFileHeader header = parseNoteFileHeader(file.bytes);
    // Only a failed read is reported; an unparseable header just leaves the defaults below.
    if (!file.ok && problems)
        problems->append({n, file.error});
    if (header.format == NoteFileFormat::Legacy) {
        record.subject = trimSpaces(header.subject).isEmpty() ? noSubjectText() : header.subject;
        // A legacy header carries no creation time, so the file's modification time stands in.
        record.created = stampOf(QFileInfo(path).lastModified());
        // A file holding NUL bytes is no note of the old desktop; it is left as it is.
        if (file.bytes.contains('\0')) {
            record.subject = notANoteSubject(fileBaseName);
            if (problems)
                problems->append({n, tr("This is not a note file; it was left unchanged.")});
        } else if (kind == LoadKind::AtStart) {
            // Another program's change meanwhile stays; it is read again as any outside change is.
            if (const WriteResult written = writeNote(n, header.legacyContent, NoteFileWrite::ReplaceIfUnchanged);
                !written.ok && !written.overtaken && problems)
                problems->append({n, written.error});
        }
    } else if (header.format == NoteFileFormat::Current) {
        record.created = header.created;
        record.modified = header.modified;
        record.subject = header.subject;
        record.isProtected = header.isProtected;
        if (header.isProtected)
            record.keyBlock = QString::fromLatin1(header.keyBlock);
    }
    // Each empty field gets a default, so no record leaves here with an empty subject, created or
    // modified; the two NowStamp calls may differ.
    if (trimSpaces(record.subject).isEmpty())
        record.subject = noSubjectText();
    if (trimSpaces(record.created).isEmpty())
        record.created = NowStamp();
    if (trimSpaces(record.modified).isEmpty())
        record.modified = NowStamp();
    // Arrivals use this result to turn away files that are not complete current-format notes, even
    // when a record was filled from them.
    return file.ok && holdsNoteFileHeader(file.bytes);
}

QList<LoadProblem> NoteStore::LoadAllNotes()
{
    QList<LoadProblem> problems;
    for (int n = 1; n <= m_notes.count(); ++n)
        loadRecord(n, &problems, LoadKind::AtStart);
    return problems;
}

LoadOutcome NoteStore::loadNotes(const NoteDirectoryListing &listing)
{
    LoadOutcome outcome;
    const int listed = m_notes.count();
    for (int n = 1; n <= listed; ++n)
        loadRecord(n, &outcome.problems, LoadKind::AtStart);
    QSet<QString> known;
    for (const NoteRecord &record : m_notes.records())
        known.insert(record.fileBaseName);
    for (const QString &name : listing.fileBaseNames) {
        // Once the collection is full, remaining unlisted files are neither taken in nor recorded
        // as not-notes.
        if (m_notes.isFull())
            break;
        if (known.contains(name) || !isGivenNoteFileBaseName(name))
            continue;
        NoteRecord record;
        record.fileBaseName = name;
        m_notes.append(record);
        // On failure the file's header stamp moves from m_seen to m_notNotes, so syncWithDirectory
        // skips it until the file changes; the appended record is removed from the end, restoring
        // the count.
        if (loadRecord(m_notes.count(), nullptr, LoadKind::Arrival)) {
            outcome.arrived.append(m_notes.count());
        } else {
            m_notNotes.insert(name, m_seen.take(name).header);
            m_notes.remove(m_notes.count());
        }
    }
    return outcome;
}

DirectoryChanges NoteStore::syncWithDirectory(const QString &kept)
{
    DirectoryChanges changes;
    const NoteDirectoryListing listing = scanNoteDirectory(m_directory);
    // Walking backwards keeps the indices still to be visited valid while notes are removed.
    for (int n = m_notes.count(); n >= 1; --n) {
        const QString name = m_notes.note(n).fileBaseName;
        if (listing.contains(name) || name == kept)
            continue;
        m_notes.remove(n);
        m_seen.remove(name);
        changes.removed.append(name);
    }
    QSet<QString> known;
    for (int n = 1; n <= m_notes.count(); ++n) {
        const QString name = m_notes.note(n).fileBaseName;
        known.insert(name);
        const FileStamp now = fileStampOf(noteFilePath(n));
        const SeenFile seen = m_seen.value(name);
        // An unchanged header stamp means nothing to reload; a file that vanished after the
        // listing was taken is left for the next sync.
        if (!now.exists() || now == seen.header)
            continue;
        const NoteRecord before = m_notes.note(n);
        loadRecord(n, nullptr, LoadKind::Refresh);
        // A file written again with the same bytes (a sync tool's touch) changes nothing shown.
        const ContentRead content = now.size > LargestShownNoteFile ? ContentRead{} : readContent(n);
        const bool sameContent = seen.digestKnown && content.ok && content.digest == seen.digest;
        // A rewrite with identical bytes and an identical header (same record, same digest) is not
        // reported.
        if (!(m_notes.note(n) == before) || !sameContent)
            changes.changed.append(name);
    }
    for (const QString &name : listing.fileBaseNames) {
        if (m_notes.isFull())
            break;
        if (known.contains(name) || !isGivenNoteFileBaseName(name))
            continue;
        // A file rejected before is tried again only once its stamp differs from the one recorded
        // then.
        if (const auto ignored = m_notNotes.constFind(name);
            ignored != m_notNotes.cend() && *ignored == fileStampOf(pathOf(name)))
            continue;
        NoteRecord record;
        record.fileBaseName = name;
        m_notes.append(record);
        if (loadRecord(m_notes.count(), nullptr, LoadKind::Arrival)) {
            m_notNotes.remove(name);
            changes.arrived.append(name);
        } else {
            m_notNotes.insert(name, m_seen.take(name).header);
            m_notes.remove(m_notes.count());
        }
    }
    return changes;
}

WriteResult NoteStore::WriteNoteFile(int n, const QString &content)
{
    // Replace writes over whatever is there, without checking against what was seen.
    return writeNote(n, content, NoteFileWrite::Replace);
}

WriteResult NoteStore::writeNote(int n, const QString &content, NoteFileWrite how)
{
    // The save would replace the file the link points to, wherever that is.
    if (isSymbolicLink(noteFilePath(n)))
        return {false, symbolicLinkRefusal()};
    NoteRecord &record = m_notes.note(n);
    const QString now = NowStamp();
    // A new note has no creation time yet, so it takes the save time; an existing one keeps its
    // own.
    const QString created = record.created.isEmpty() ? now : record.created;
    // The key block is held as Latin-1 text, so toLatin1 gives back its bytes unchanged.
    const QByteArray stored = record.isProtected ? scrambledStoredContent(record.keyBlock.toLatin1(), content)
                                                 : plainStoredContent(content);
    const QByteArray file = composeNoteFile(created, now, record.subject, stored);
    const WriteResult result =
        how == NoteFileWrite::Create ? createFileSafely(noteFilePath(n), file)
        : how == NoteFileWrite::Replace
            ? writeFileSafely(noteFilePath(n), file)
            : writeFileSafely(noteFilePath(n), file, Durability::Synced, [this, n] { return unchangedSinceSeen(n); });
    // The record changes only after a successful write, so a failure leaves it as it was.
    if (result.ok) {
        record.created = created;
        record.modified = now;
        const FileStamp written = fileStampOf(noteFilePath(n));
        // Header and content are both recorded as exactly the bytes just written, so the next
        // replacing write finds the file unchanged.
        m_seen[record.fileBaseName] = SeenFile{written, written, digestOf(file), true};
    }
    return result;
}

void NoteStore::noteContentSeen(const QString &fileBaseName, const FileStamp &stamp, quint64 digest) const
{
    // m_seen is mutable, so const reads such as ReadNoteText can record what they showed.
    SeenFile &seen = m_seen[fileBaseName];
    seen.content = stamp;
    seen.digest = digest;
    seen.digestKnown = true;
}

bool NoteStore::unchangedSinceSeen(int n) const
{
    const SeenFile seen = m_seen.value(m_notes.note(n).fileBaseName);
    const QString path = noteFilePath(n);
    const FileStamp now = fileStampOf(path);
    // Without a known digest only the header stamp can be compared.
    if (!seen.digestKnown)
        return now == seen.header;
    if (now == seen.content)
        return true;
    // A missing file, or one too large to read back, counts as changed.
    if (!now.exists() || now.size > LargestShownNoteFile)
        return false;
    // The stamp moved but the bytes may not have: a touch with identical content still counts as
    // unchanged.
    const FileRead file = readWholeFile(path);
    return file.ok && digestOf(file.bytes) == seen.digest;
}

WriteResult NoteStore::replaceNoteFile(int n, const QString &content)
{
    // A link in the note's place is refused as such, never taken for a change.
    if (isSymbolicLink(noteFilePath(n)))
        return {false, symbolicLinkRefusal()};
    if (!unchangedSinceSeen(n))
        return saveConflictCopy(n, content);
    // Checked once more when the new copy is complete, just before it takes the file's place.
    const WriteResult result = writeNote(n, content, NoteFileWrite::ReplaceIfUnchanged);
    return result.overtaken ? saveConflictCopy(n, content) : result;
}

WriteResult NoteStore::createNoteFile(int n, const QString &content)
{
    // A sync tool may bring a file of the same name from another machine between the choice of the
    // name and the write; that file stays, and the note takes the next free name.
    for (;;) {
        const WriteResult result = writeNote(n, content, NoteFileWrite::Create);
        if (!result.overtaken)
            return result;
        const QString next = freeFileBaseName();
        if (next.isEmpty())
            return {false, tr("Every note file name is taken in the data directory.")};
        m_notes.note(n).fileBaseName = next;
    }
}

QString NoteStore::conflictCopySubject(const QString &subject)
{
    const QString pattern = tr("%1 (conflict copy)");
    // The two characters of "%1" leave the pattern: in English the suffix " (conflict copy)" is 16
    // characters, so room is 250 - 16 = 234 and the subject is cut to 234. std::max keeps room at
    // 0 for a translation longer than the limit.
    const qsizetype room = std::max<qsizetype>(0, LongestSubject - (pattern.size() - 2));
    return pattern.arg((subject.isEmpty() ? noSubjectText() : subject).left(room));
}

WriteResult NoteStore::saveConflictCopy(int n, const QString &content)
{
    // intended is kept whole so a failed copy can restore the collection exactly.
    const NoteRecord intended = m_notes.note(n);
    NoteRecord copy = intended;
    copy.fileBaseName = freeFileBaseName();
    if (copy.fileBaseName.isEmpty())
        return {false, tr("Another program changed this note, and every note file name is taken for "
                          "a copy of your text.")};
    copy.subject = conflictCopySubject(intended.subject);
    // An empty created makes writeNote stamp the copy with the save time.
    copy.created.clear();
    // When the other version is gone the copy takes its place at n; otherwise record n is reloaded
    // from the other program's file and the copy goes right after it.
    const bool otherGone = !fileStampOf(noteFilePath(n)).exists();
    int at = n + 1;
    if (otherGone) {
        m_notes.remove(n);
        m_seen.remove(intended.fileBaseName);
        at = n;
    } else {
        loadRecord(n, nullptr, LoadKind::Refresh);
    }
    m_notes.insert(at, copy);
    const WriteResult result = createNoteFile(at, content);
    // On failure the copy leaves and the original record returns to its place, so the collection
    // is as before.
    if (!result.ok) {
        m_notes.remove(at);
        if (otherGone)
            m_notes.insert(n, intended);
        else
            m_notes.note(n) = intended;
        return result;
    }
    // takeConflictCopy hands this out once.
    m_conflict = ConflictCopy{at, otherGone};
    return result;
}

NoteStore::ContentRead NoteStore::readContent(int n) const
{
    const FileRead file = readWholeFile(noteFilePath(n));
    if (!file.ok)
        return {false, {}, file.error, {}, 0};
    const quint64 digest = digestOf(file.bytes);
    const QByteArray stored = storedContentOf(file.bytes);
    if (const std::optional<QByteArray> plain = plainContentOf(stored))
        return {true, decodeText(*plain), {}, file.stamp, digest};
    // Stored content that is not plain must at least hold a whole key block; anything shorter
    // cannot be unscrambled.
    if (stored.size() < KeyBlockLength)
        return {false, {}, tr("The note file is corrupted."), file.stamp, digest};
    return {true, decodeText(UnscrambleContent(stored)), {}, file.stamp, digest};
}

QString NoteStore::ReadNoteText(int n) const
{
    // A protected note shows its content only while m_noteUnlocked is set.
    if (m_notes.note(n).isProtected && !m_noteUnlocked)
        return tr(AccessDeniedText.data());
    // A missing file has size 0, passes this check and fails the read below, giving the corrupted
    // text.
    if (QFileInfo(noteFilePath(n)).size() > LargestShownNoteFile)
        return tr(TooLargeText.data());
    const ContentRead read = readContent(n);
    // What is shown is recorded as seen even when decoding fails, as long as the file existed.
    if (read.stamp.exists())
        noteContentSeen(m_notes.note(n).fileBaseName, read.stamp, read.digest);
    return read.ok ? read.content : tr(CorruptedText.data());
}

std::optional<QString> NoteStore::readSearchableText(int n) const
{
    // Protected notes are left out even when unlocked.
    if (m_notes.note(n).isProtected || QFileInfo(noteFilePath(n)).size() > LargestShownNoteFile)
        return std::nullopt;
    const ContentRead read = readContent(n);
    return read.ok ? std::optional<QString>(read.content) : std::nullopt;
}

bool NoteStore::CheckNotePassword(int n, const QString &password) const
{
    return keyBlockMatchesPassword(fifthLine(noteFilePath(n)), password);
}

WriteResult NoteStore::Lock(int n, const QString &password, const std::optional<QString> &text1)
{
    return protectWith(n, password, text1);
}

WriteResult NoteStore::changePassword(int n, const QString &newPassword, const std::optional<QString> &text1)
{
    return protectWith(n, newPassword, text1);
}

ProtectionResult NoteStore::removeProtection(int n)
{
    return dropProtection(n);
}

QString NoteStore::Unlock(int n, const QString &password)
{
    // Set before the read so ReadNoteText returns the content, not the access-denied text; the
    // password itself is not checked here.
    m_noteUnlocked = true;
    const QString text1 = ReadNoteText(n);
    // Held in memory only: the next save of the note stores a fresh salt.
    m_notes.note(n).keyBlock = QString::fromLatin1(keyBlockFor(password, m_random, text1));
    return text1;
}

ProtectionResult NoteStore::unlockPermanently(int n)
{
    return dropProtection(n);
}

WriteResult NoteStore::protectWith(int n, const QString &password, const std::optional<QString> &text1)
{
    // The content box shows a warning in place of a note whose file cannot be read; storing that
    // warning would overwrite whatever the file still holds.
    const ContentRead current = readContent(n);
    if (!current.ok)
        return {false, current.error};
    const NoteRecord before = m_notes.note(n);
    const bool unlockedBefore = m_noteUnlocked;
    const QString content = text1 ? *text1 : current.content;
    m_notes.note(n).keyBlock = QString::fromLatin1(keyBlockFor(password, m_random, content));
    m_notes.note(n).isProtected = true;
    // After locking, the note stays readable in this session.
    m_noteUnlocked = true;
    const WriteResult result = replaceNoteFile(n, content);
    if (!result.ok) {
        // Both the record and the unlocked flag go back, so a failed lock changes nothing shown.
        m_notes.note(n) = before;
        m_noteUnlocked = unlockedBefore;
    }
    return result;
}

ProtectionResult NoteStore::dropProtection(int n)
{
    const NoteRecord before = m_notes.note(n);
    const bool unlockedBefore = m_noteUnlocked;
    const ContentRead current = readContent(n);
    // A failed read skips the write and returns the read's error.
    WriteResult result{false, current.error};
    if (current.ok) {
        m_notes.note(n).isProtected = false;
        m_noteUnlocked = false;
        result = replaceNoteFile(n, current.content);
    }
    if (!result.ok) {
        m_notes.note(n) = before;
        m_noteUnlocked = unlockedBefore;
    }
    // After success this is the plain content; after failure it is whatever the restored state
    // shows.
    return {result, ReadNoteText(n)};
}

QString NoteStore::freeFileBaseName() const
{
    // Lowest number first: with quil0001 and quil0002 in use, quil0003 is returned. The empty text
    // means every name up to MaxNotes is taken.
    for (int number = 1; number <= NoteCollection::MaxNotes; ++number) {
        const QString candidate = fileBaseNameFor(number);
        if (!m_notes.containsFileBaseName(candidate) && !pathIsTaken(pathOf(candidate)))
            return candidate;
    }
    return {};
}

WriteResult NoteStore::SaveNewNote(const QString &subject, const QString &content)
{
    if (m_notes.isFull())
        return {false, tr("The maximum number of notes has been reached.")};
    NoteRecord record;
    record.fileBaseName = freeFileBaseName();
    if (record.fileBaseName.isEmpty())
        return {false, tr("Every note file name is taken in the data directory.")};
    record.subject = cleanSubject(subject);
    if (record.subject.isEmpty())
        record.subject = noSubjectText();
    // Prepending makes the new record note 1, the index createNoteFile and the undo below both
    // use.
    m_notes.prepend(record);
    const WriteResult result = createNoteFile(1, content);
    if (!result.ok)
        m_notes.remove(1);
    return result;
}

WriteResult NoteStore::SaveEditedNote(int n, const QString &subject, const QString &content)
{
    const QString before = m_notes.note(n).subject;
    // An empty cleaned subject is stored here as it is.
    m_notes.note(n).subject = cleanSubject(subject);
    const WriteResult result = replaceNoteFile(n, content);
    if (!result.ok)
        m_notes.note(n).subject = before;
    return result;
}

DeleteResult NoteStore::DeleteNote(int n, bool evenIfChanged)
{
    // Cleared on every call, whether or not the deletion happens.
    m_noteUnlocked = false;
    // An index outside the collection counts as already deleted.
    if (n < 1 || n > m_notes.count())
        return {true, {}, false};
    const QString path = noteFilePath(n);
    // Only an existing file is checked; a missing one goes straight to leaving the collection.
    if (!evenIfChanged && pathIsTaken(path) && !unchangedSinceSeen(n))
        return {false, {}, true};
    // A file already gone leaves the collection quietly; one that stays keeps its note.
    if (QFile file(path); pathIsTaken(path) && !file.remove())
        return {false, file.errorString(), false};
    // The seen entry goes too, so a later file of the same name starts fresh.
    m_seen.remove(m_notes.note(n).fileBaseName);
    m_notes.remove(n);
    return {true, {}, false};
}

SortResult NoteStore::sort(int order, int selectedRow, int sortMode)
{
    return m_sorter.sort(m_notes, order, selectedRow, sortMode);
}

MoveResult NoteStore::move(int selectedRow, MoveDirection direction, int sortMode)
{
    return moveNote(m_notes, selectedRow, direction, sortMode);
}

QString NoteStore::ReadKeyword(const QString &keyword) const
{
    // The subject must be the keyword with "z" appended, compared lower-cased: keyword "Font"
    // matches subjects "fontz" and "FONTZ".
    const QString key = keyword.toLower() + QLatin1Char('z');
    for (const NoteRecord &record : m_notes.records()) {
        if (record.subject.toLower() != key)
            continue;
        // A protected match ends the search with the empty text.
        if (record.isProtected)
            return {};
        QString value = decodeText(fifthLine(pathOf(record.fileBaseName)));
        // The first character is overwritten with a space and trimmed away with the rest: " Arial"
        // and "xArial" both give "Arial".
        if (!value.isEmpty())
            value[0] = QLatin1Char(' ');
        return trimSpaces(value);
    }
    return {};
}
