#include "store/notefile.h"

#include "files/textcodec.h"
#include "store/noterecord.h"
#include "store/scrambling.h"

namespace {

constexpr qsizetype HeaderLines = 5;
constexpr char PlainHead = '!';

template <typename Text> Text trimmedOfSpaces(const Text &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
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

} // namespace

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
    return PlainHead + withCrLfLineEnds(content.toUtf8());
}

QByteArray scrambledStoredContent(const QByteArray &keyBlock, const QString &content)
{
    return keyBlock + ScrambleContent(keyBlock, withCrLfLineEnds(content.toUtf8()));
}

QByteArray composeNoteFile(const QString &created, const QString &modified, const QString &subject,
                           const QByteArray &storedContent)
{
    QByteArray file = joinLinesCrLf({NoteFormatTag, created, modified, subject});
    file += storedContent;
    file += "\r\n";
    return file;
}
