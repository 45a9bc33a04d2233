#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files are written as UTF-8 with CR LF line ends. Files made on the old desktop are single-byte
// Windows-1252; a file that is not valid UTF-8 is read as that, so no byte a user wrote is lost.
bool isValidUtf8(const QByteArray &bytes);
QString decodeWindows1252(const QByteArray &bytes);
QString decodeText(const QByteArray &bytes);

// The byte a character has in Windows-1252 where it has one there, else its Unicode code point.
uint windows1252Code(char32_t character);

// Splits at CR LF, LF or lone CR. A final line end does not start a further line, so "a\r\n" is one
// line and "" is none. With maxLines >= 0, stops after that many lines.
QList<QByteArray> splitLines(const QByteArray &bytes, qsizetype maxLines = -1);

// Turns every line end (CR LF, LF or lone CR) into CR LF.
QByteArray withCrLfLineEnds(const QByteArray &bytes);

// The lines from line first (0-based) on, joined with CR LF: what splitLines(bytes).sliced(first)
// joined would give, without splitting a large text into lines.
QByteArray linesFrom(const QByteArray &bytes, qsizetype first);

// Joins lines with CR LF after every line, the last included.
QByteArray joinLinesCrLf(const QStringList &lines);
