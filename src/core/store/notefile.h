#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class RandomSource;

// A note file holds, line by line with CR LF ends: the format tag, the created stamp, the modified
// stamp, the subject, then the stored content: a head ("!" for plain content, the 13-byte key block
// for scrambled content) followed by the content, whose line breaks are the file's further lines.
// A file whose first line is not the tag is a legacy note: its first line is the subject and every
// further line is plain content.

inline constexpr QLatin1StringView NoteFormatTag("q01001");

enum class NoteFileFormat
{
    Empty,
    Current,
    Legacy
};

// What the head of a note file says. Fields a short file lacks stay empty.
struct NoteFileHeader
{
    NoteFileFormat format = NoteFileFormat::Empty;
    QString created;
    QString modified;
    QString subject;
    bool isProtected = false;
    QByteArray keyBlock;   // the first 13 bytes of line 5 of a protected note
    QString legacyContent; // the lines after a legacy file's subject line
};

NoteFileHeader parseNoteFileHeader(const QByteArray &file);

// Whether head, the start of a note file, holds everything parseNoteFileHeader reads of the whole
// file: the four header lines in full and enough of line 5 to tell protection, however long the
// lines before it are. A legacy file is needed whole.
bool holdsNoteFileHeader(const QByteArray &head);

// Whether head holds line 5 in full.
bool holdsFifthLine(const QByteArray &head);

// Line 5 and every line after it, joined with CR LF: the stored content.
QByteArray storedContentOf(const QByteArray &file);

// The content that stored content holds when it is plain ("!" head), or nothing.
std::optional<QByteArray> plainContentOf(const QByteArray &storedContent);

// The stored content of content, plain or scrambled under keyBlock; every line end becomes CR LF,
// the form in which the file gives it back.
QByteArray plainStoredContent(const QString &content);
QByteArray scrambledStoredContent(const QByteArray &keyBlock, const QString &content);

// A fresh key block for password under which content keeps as little of itself in the clear as a
// few salts allow.
QByteArray keyBlockFor(const QString &password, RandomSource &random, const QString &content);

// A whole note file in the current format.
QByteArray composeNoteFile(const QString &created, const QString &modified, const QString &subject,
                           const QByteArray &storedContent);

// Removes spaces (only spaces) at both ends.
QString trimSpaces(const QString &text);
QByteArray trimSpaces(const QByteArray &bytes);
