/*
 * Turns decoded text lines into an ordered list of sections, each holding its key/value entries in
 * file order, and answers lookups against that list. decodeLines comes first and turns raw bytes
 * into lines. The constructor then makes one pass over them, opening a section at each header and
 * appending entries to the latest section. value scans sections and entries from the front, so the
 * first match wins.
 */
#include "core/settings/inifile.h"

#include "core/files/textcodec.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

IniFile::IniFile(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringView text = trimBlanks(line);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
            continue;
        if (text.startsWith(QLatin1Char('['))) {
            const qsizetype close = text.indexOf(QLatin1Char(']'));
            if (close > 0)
                m_sections.append({trimBlanks(text.sliced(1, close - 1)).toString(), {}});
            continue;
        }
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        // A key line before any header has no section to join.
        if (equals < 0 || m_sections.isEmpty())
            continue;
        const QStringView key = trimBlanks(text.first(equals));
        if (!key.isEmpty())
            m_sections.last().entries.append(
                {key.toString(), trimBlanks(text.sliced(equals + 1)).toString()});
    }
}

QStringList IniFile::decodeLines(const QByteArray &bytes)
{
    const bool utf8 = isValidUtf8(bytes);
    const QList<QByteArray> rawLines = splitLines(bytes);
    QStringList lines;
    lines.reserve(rawLines.size());
    for (const QByteArray &raw : rawLines)
        lines.append(utf8 ? QString::fromUtf8(raw) : decodeWindows1252(raw));
    // The mark is removed only from the first line, and only after decoding, when it appears there
    // as U+FEFF.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    return lines;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    for (const Section &candidate : m_sections) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entry &entry : candidate.entries) {
            if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
                return entry.value;
        }
        // The search ends at the first section whose name matches, so a later section of the same
        // name is never searched.
        return std::nullopt;
    }
    return std::nullopt;
}
