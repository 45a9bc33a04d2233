/*
 * Reads and writes the line-based note file. parseNoteFileHeader takes the first five lines apart,
 * holdsNoteFileHeader and holdsFifthLine tell whether a partial read of a file's start already
 * holds enough, and composeNoteFile with the stored-content helpers builds a file again. When
 * reading, a line may end in LF, CR or CR LF; lineStart counts a CR LF pair as one end.
 */
#include "core/store/notefile.h"

#include "core/files/textcodec.h"
#include "core/store/noterecord.h"
#include "core/store/scrambling.h"

namespace {

constexpr qsizetype HeaderLines = 5;
constexpr char PlainHead = '!';

template <typename Text> Text trimmedOfSpaces(const Text &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only the space character is stripped; tabs and other white space stay part of the text.
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

QByteArray lineOrEmpty(const QList<QByteArray> &lines, qsizetype index)
{
    return index < lines.size() ? lines.at(index) : QByteArray();
}

// Where the line starting at from ends (the position of its line end), or -1 when head holds no
// line end after from.
qsizetype lineEndFrom(const QByteArray &head, qsizetype from)
{
    // Stops at the first CR or LF, so a CR LF pair is found at its CR.
    for (qsizetype i = from; i < head.size(); ++i) {
        if (head[i] == '\r' || head[i] == '\n')
            return i;
    }
    return -1;
}

// Where line number (0-based) starts, or -1 when head does not reach it. A CR at the very end of
// head may be the first half of a CR LF pair, so it ends no line yet.
qsizetype lineStart(const QByteArray &head, int number)
{
    qsizetype position = 0;
    for (int line = 0; line < number; ++line) {
        const qsizetype end = lineEndFrom(head, position);
        // For example head "a\r" with number 1: the CR is the last byte and may be followed by an
        // LF not yet read, so -1 asks the caller for more.
        if (end < 0 || (head[end] == '\r' && end + 1 == head.size()))
            return -1;
        // head[end + 1] is in range here, because a CR at the last byte has already returned
        // above.
        position = head[end] == '\r' && head[end + 1] == '\n' ? end + 2 : end + 1;
    }
    return position;
}

} // namespace

bool holdsNoteFileHeader(const QByteArray &head)
{
    // Without the whole first line it cannot be told whether the file is current or legacy.
    if (lineStart(head, 1) < 0)
        return false;
    const QByteArrayView first = trimmedOfSpaces(QByteArrayView(head).first(lineEndFrom(head, 0)));
    // A legacy file fails here, because it has to be read whole before it can be parsed.
    if (first != QByteArrayView(NoteFormatTag.data(), NoteFormatTag.size()))
        return false;
    const qsizetype fifth = lineStart(head, HeaderLines - 1);
    return fifth >= 0 && (head.size() - fifth >= KeyBlockLength || lineEndFrom(head, fifth) >= 0);
}

bool holdsFifthLine(const QByteArray &head)
{
    const qsizetype fifth = lineStart(head, HeaderLines - 1);
    return fifth >= 0 && lineEndFrom(head, fifth) >= 0;
}

QString trimSpaces(const QString &text)
{
    return trimmedOfSpaces(text);
}

QByteArray trimSpaces(const QByteArray &bytes)
{
    return trimmedOfSpaces(bytes);
}

NoteFileHeader parseNoteFileHeader(const QByteArray &file)
{
    NoteFileHeader header;
    // An empty file stays NoteFileFormat::Empty, with every field empty.
    if (file.isEmpty())
        return header;
    const QList<QByteArray> lines = splitLines(file, HeaderLines);
    const QByteArray first = lineOrEmpty(lines, 0);
    if (trimSpaces(first) != QByteArrayView(NoteFormatTag)) {
        header.format = NoteFileFormat::Legacy;
        header.subject = decodeText(first);
        header.legacyContent = decodeText(linesFrom(file, 1));
        return header;
    }
    header.format = NoteFileFormat::Current;
    header.created = decodeText(trimSpaces(lineOrEmpty(lines, 1)));
    header.modified = decodeText(trimSpaces(lineOrEmpty(lines, 2)));
    header.subject = decodeText(lineOrEmpty(lines, 3));
    const QByteArray head = lineOrEmpty(lines, 4);
    // A fifth line that starts with "!" is plain; any other fifth line of at least 13 bytes is
    // protected, and a shorter one is neither, so keyBlock stays empty.
    header.isProtected = !head.startsWith(PlainHead) && head.size() >= KeyBlockLength;
    if (header.isProtected)
        header.keyBlock = head.first(KeyBlockLength);
    return header;
}

QByteArray storedContentOf(const QByteArray &file)
{
    return linesFrom(file, HeaderLines - 1);
}

std::optional<QByteArray> plainContentOf(const QByteArray &storedContent)
{
    if (!storedContent.startsWith(PlainHead))
        return std::nullopt;
    return storedContent.sliced(1);
}

QByteArray plainStoredContent(const QString &content)
{
    // The "!" head goes straight before the UTF-8 content, whose line ends are made CR LF.
    return PlainHead + withCrLfLineEnds(content.toUtf8());
}

QByteArray scrambledStoredContent(const QByteArray &keyBlock, const QString &content)
{
    return keyBlock + ScrambleContent(keyBlock, withCrLfLineEnds(content.toUtf8()));
}

QByteArray keyBlockFor(const QString &password, RandomSource &random, const QString &content)
{
    return MakeKeyBlockFor(password, random, withCrLfLineEnds(content.toUtf8()));
}

QByteArray composeNoteFile(const QString &created, const QString &modified, const QString &subject,
                           const QByteArray &storedContent)
{
    QByteArray file = joinLinesCrLf({NoteFormatTag, created, modified, subject});
    file += storedContent;
    file += "\r\n";
    return file;
}
