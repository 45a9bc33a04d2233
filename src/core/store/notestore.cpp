#include "core/store/notestore.h"

#include "core/files/filereading.h"
#include "core/files/textcodec.h"
#include "core/store/notefile.h"
#include "core/store/scrambling.h"
#include "core/store/stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// "quil" and four digits: the names this program gives its note files.
bool isNoteFileBaseName(const QString &fileBaseName)
{
    return fileBaseName.size() == 8 && fileBaseName.startsWith(QLatin1String("quil")) &&
           std::all_of(fileBaseName.cbegin() + 4, fileBaseName.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A subject is one line of the file: line breaks a paste may bring would split it.
QString cleanSubject(QString subject)
{
    subject.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return trimSpaces(subject);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("NoteStore", text);
}

} // namespace

NoteStore::NoteStore(const QString &dataDirectory, const Clock &clock, RandomSource &random)
    : m_directory(dataDirectory), m_clock(clock), m_random(random)
{
}

QString NoteStore::noteFilePath(int n) const
{
    return pathOf(m_notes.note(n).fileBaseName);
}

QString NoteStore::pathOf(const QString &fileBaseName) const
{
    return m_directory + fileBaseName + QLatin1String(".nte");
}

QString NoteStore::fileBaseNameFor(int number)
{
    return QStringLiteral("quil%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString NoteStore::NowStamp() const
{
    return ::NowStamp(m_clock);
}

QList<LoadProblem> NoteStore::LoadAllNotes()
{
    removeLeftoverTemporaryFiles(m_directory);
    QList<LoadProblem> problems;
    for (int n = 1; n <= m_notes.count(); ++n) {
        NoteRecord &record = m_notes.note(n);
        const QString fileBaseName = record.fileBaseName;
        record = NoteRecord{};
        record.fileBaseName = fileBaseName;

        const QString path = noteFilePath(n);
        const FileRead file = readFileHead(path, holdsNoteFileHeader);
        const NoteFileHeader header = parseNoteFileHeader(file.bytes);
        if (!file.ok)
            problems.append({n, file.error});
        if (header.format == NoteFileFormat::Legacy) {
            record.subject = trimSpaces(header.subject).isEmpty() ? noSubjectText() : header.subject;
            record.created = stampOf(QFileInfo(path).lastModified());
            // A file holding NUL bytes is no note of the old desktop; it is left as it is.
            if (file.bytes.contains('\0')) {
                problems.append({n, tr("This is not a note file; it was left unchanged.")});
            } else if (const WriteResult written = WriteNoteFile(n, header.legacyContent); !written.ok) {
                problems.append({n, written.error});
            }
        } else if (header.format == NoteFileFormat::Current) {
            record.created = header.created;
            record.modified = header.modified;
            record.subject = header.subject;
            record.isProtected = header.isProtected;
            if (header.isProtected)
                record.keyBlock = QString::fromLatin1(header.keyBlock);
        }
        if (trimSpaces(record.subject).isEmpty())
            record.subject = noSubjectText();
        if (trimSpaces(record.created).isEmpty())
            record.created = NowStamp();
        if (trimSpaces(record.modified).isEmpty())
            record.modified = NowStamp();
    }
    return problems;
}

QList<int> NoteStore::RecoverUnlistedNotes()
{
    const QStringList names = QDir(m_directory)
                                  .entryList({QStringLiteral("quil????.nte")},
                                             QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    QSet<QString> listed;
    for (const NoteRecord &record : m_notes.records())
        listed.insert(record.fileBaseName);
    QList<int> recovered;
    for (const QString &name : names) {
        const QString fileBaseName = name.chopped(4);
        if (m_notes.isFull())
            break;
        if (!isNoteFileBaseName(fileBaseName) || listed.contains(fileBaseName))
            continue;
        // Only a complete note of this program comes back; anything else of that name stays where it is.
        const FileRead head = readFileHead(pathOf(fileBaseName), holdsNoteFileHeader);
        if (!head.ok || !holdsNoteFileHeader(head.bytes))
            continue;
        NoteRecord record;
        record.fileBaseName = fileBaseName;
        m_notes.append(record);
        recovered.append(m_notes.count());
    }
    return recovered;
}

WriteResult NoteStore::WriteNoteFile(int n, const QString &content)
{
    // The save would replace the file the link points to, wherever that is.
    if (isSymbolicLink(noteFilePath(n)))
        return {false, symbolicLinkRefusal()};
    NoteRecord &record = m_notes.note(n);
    const QString now = NowStamp();
    const QString created = record.created.isEmpty() ? now : record.created;
    const QByteArray stored = record.isProtected ? scrambledStoredContent(record.keyBlock.toLatin1(), content)
                                                 : plainStoredContent(content);
    const WriteResult result =
        writeFileSafely(noteFilePath(n), composeNoteFile(created, now, record.subject, stored));
    if (result.ok) {
        record.created = created;
        record.modified = now;
    }
    return result;
}

NoteStore::ContentRead NoteStore::readContent(int n) const
{
    const FileRead file = readWholeFile(noteFilePath(n));
    if (!file.ok)
        return {false, {}, file.error};
    const QByteArray stored = storedContentOf(file.bytes);
    if (const std::optional<QByteArray> plain = plainContentOf(stored))
        return {true, decodeText(*plain), {}};
    if (stored.size() < KeyBlockLength)
        return {false, {}, tr("The note file is corrupted.")};
    return {true, decodeText(UnscrambleContent(stored)), {}};
}

QString NoteStore::ReadNoteText(int n) const
{
    if (m_notes.note(n).isProtected && !m_noteUnlocked)
        return tr(AccessDeniedText.data());
    if (QFileInfo(noteFilePath(n)).size() > LargestShownNoteFile)
        return tr(TooLargeText.data());
    const ContentRead read = readContent(n);
    return read.ok ? read.content : tr(CorruptedText.data());
}

bool NoteStore::CheckNotePassword(int n, const QString &password) const
{
    return keyBlockMatchesPassword(fifthLine(noteFilePath(n)), password);
}

WriteResult NoteStore::Lock(int n, const QString &password, const std::optional<QString> &text1)
{
    return protectWith(n, password, text1);
}

WriteResult NoteStore::ChangePassword(int n, const QString &newPassword, const std::optional<QString> &text1)
{
    return protectWith(n, newPassword, text1);
}

ProtectionResult NoteStore::RemoveProtection(int n)
{
    return dropProtection(n);
}

QString NoteStore::Unlock(int n, const QString &password)
{
    m_noteUnlocked = true;
    const QString text1 = ReadNoteText(n);
    // Held in memory only: the next save of the note stores a fresh salt.
    m_notes.note(n).keyBlock = QString::fromLatin1(MakeKeyBlock(password, m_random));
    return text1;
}

ProtectionResult NoteStore::UnlockPermanently(int n)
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
    NoteRecord &record = m_notes.note(n);
    const NoteRecord before = record;
    const bool unlockedBefore = m_noteUnlocked;
    record.keyBlock = QString::fromLatin1(MakeKeyBlock(password, m_random));
    record.isProtected = true;
    m_noteUnlocked = true;
    const WriteResult result = WriteNoteFile(n, text1 ? *text1 : current.content);
    if (!result.ok) {
        record = before;
        m_noteUnlocked = unlockedBefore;
    }
    return result;
}

ProtectionResult NoteStore::dropProtection(int n)
{
    NoteRecord &record = m_notes.note(n);
    const NoteRecord before = record;
    const bool unlockedBefore = m_noteUnlocked;
    const ContentRead current = readContent(n);
    WriteResult result{false, current.error};
    if (current.ok) {
        record.isProtected = false;
        m_noteUnlocked = false;
        result = WriteNoteFile(n, current.content);
    }
    if (!result.ok) {
        record = before;
        m_noteUnlocked = unlockedBefore;
    }
    return {result, ReadNoteText(n)};
}

QString NoteStore::freeFileBaseName() const
{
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
    m_notes.prepend(record);
    const WriteResult result = WriteNoteFile(1, content);
    if (!result.ok)
        m_notes.remove(1);
    return result;
}

WriteResult NoteStore::SaveEditedNote(int n, const QString &subject, const QString &content)
{
    NoteRecord &record = m_notes.note(n);
    const QString before = record.subject;
    record.subject = cleanSubject(subject);
    const WriteResult result = WriteNoteFile(n, content);
    if (!result.ok)
        record.subject = before;
    return result;
}

DeleteResult NoteStore::DeleteNote(int n)
{
    m_noteUnlocked = false;
    if (n < 1 || n > m_notes.count())
        return {true, {}};
    const QString path = noteFilePath(n);
    // A file already gone leaves the collection quietly; one that stays keeps its note.
    if (QFile file(path); pathIsTaken(path) && !file.remove())
        return {false, file.errorString()};
    m_notes.remove(n);
    return {true, {}};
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
    const QString key = keyword.toLower() + QLatin1Char('z');
    for (const NoteRecord &record : m_notes.records()) {
        if (record.subject.toLower() != key)
            continue;
        if (record.isProtected)
            return {};
        QString value = decodeText(fifthLine(pathOf(record.fileBaseName)));
        if (!value.isEmpty())
            value[0] = QLatin1Char(' ');
        return trimSpaces(value);
    }
    return {};
}
