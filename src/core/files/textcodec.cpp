#include "core/files/textcodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

namespace {

// 0x80..0x9F differ from Latin-1; the five bytes Windows-1252 leaves undefined map to the
// same-numbered C1 controls, as Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> high = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(QChar(byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

QString decodeText(const QByteArray &bytes)
{
    // Most header lines are plain ASCII, read alike in both encodings; this runs for every note at
    // start.
    if (std::all_of(bytes.cbegin(), bytes.cend(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    // Decoded once: a note can be tens of megabytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? decodeWindows1252(bytes) : text;
}

uint windows1252Code(char32_t character)
{
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == character)
            return uint(0x80 + i);
    }
    return character;
}

QList<QByteArray> splitLines(const QByteArray &bytes, qsizetype maxLines)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size && lines.size() != maxLines; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size && lines.size() != maxLines)
        lines.append(bytes.mid(start));
    return lines;
}

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Where the line end that starts at position ends.
qsizetype afterLineEnd(const QByteArray &bytes, qsizetype position)
{
    return bytes[position] == '\r' && position + 1 < bytes.size() && bytes[position + 1] == '\n'
               ? position + 2
               : position + 1;
}

} // namespace

QByteArray withCrLfLineEnds(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    // memchr keeps this fast on notes of many megabytes; each search restarts only past its last hit.
    const auto find = [data, size](char c, qsizetype from) {
        const void *hit = std::memchr(data + from, c, std::size_t(size - from));
        return hit ? static_cast<const char *>(hit) - data : size;
    };
    QByteArray out;
    qsizetype copied = 0; // everything before it is in out already
    const auto appendLineEnd = [&](qsizetype position, qsizetype next) {
        out += QByteArrayView(data + copied, position - copied);
        out += "\r\n";
        copied = next;
    };
    qsizetype cr = find('\r', 0);
    qsizetype lf = find('\n', 0);
    while (cr < size || lf < size) {
        if (cr < lf) {
            if (lf == cr + 1 && lf < size)
                lf = find('\n', cr + 2); // a CR LF pair stays as it is
            else
                appendLineEnd(cr, cr + 1);
            cr = find('\r', cr + 1);
        } else {
            appendLineEnd(lf, lf + 1);
            lf = find('\n', lf + 1);
        }
    }
    if (copied == 0)
        return bytes; // only CR LF pairs, or none
    out += QByteArrayView(data + copied, size - copied);
    return out;
}

QByteArray linesFrom(const QByteArray &bytes, qsizetype first)
{
    qsizetype position = 0;
    for (qsizetype line = 0; line < first && position < bytes.size(); ++line) {
        const auto end = std::find_if(bytes.begin() + position, bytes.end(), isLineEnd);
        position = end == bytes.end() ? bytes.size() : afterLineEnd(bytes, end - bytes.begin());
    }
    QByteArray joined = withCrLfLineEnds(bytes.sliced(position));
    if (joined.endsWith("\r\n"))
        joined.chop(2);
    return joined;
}

QByteArray joinLinesCrLf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}
