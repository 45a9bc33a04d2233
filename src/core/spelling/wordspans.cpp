#include "core/spelling/wordspans.h"

#include <algorithm>

namespace {

bool isCheckable(QStringView word)
{
    bool letter = false;
    for (const QChar c : word) {
        if (c.isDigit() || c == QLatin1Char('_'))
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

// A word runs over letters, digits and combining marks, and over an apostrophe or a hyphen that
// stands between a letter and the next ("don't", "well-known").
qsizetype wordEnd(const QString &text, qsizetype position)
{
    qsizetype end = position;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_')) {
            ++end;
            continue;
        }
        const bool joiner = c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-');
        if (joiner && end > position && end + 1 < text.size() && text.at(end + 1).isLetter()) {
            ++end;
            continue;
        }
        break;
    }
    return end;
}

bool startsWord(const QString &text, qsizetype position)
{
    const QChar c = text.at(position);
    return (c.isLetterOrNumber() || c == QLatin1Char('_')) &&
           (position == 0 || !(text.at(position - 1).isLetterOrNumber() || text.at(position - 1).isMark() ||
                               text.at(position - 1) == QLatin1Char('_')));
}

} // namespace

QList<WordSpan> checkableWords(const QString &text, qsizetype from, qsizetype to)
{
    QList<WordSpan> words;
    to = std::min(to, text.size());
    qsizetype position = std::max<qsizetype>(from, 0);
    // A range that starts inside a word skips to its end.
    while (position < to && position > 0 && !startsWord(text, position))
        ++position;
    while (position < to) {
        if (!startsWord(text, position)) {
            ++position;
            continue;
        }
        const qsizetype end = wordEnd(text, position);
        if (end <= to && isCheckable(QStringView(text).mid(position, end - position)))
            words.append({position, end - position});
        position = end;
    }
    return words;
}

WordSpan checkableWordAt(const QString &text, qsizetype position)
{
    // The word around the position starts at most one word's length before it; a word longer
    // than that window is nothing a dictionary knows.
    constexpr qsizetype LongestWord = 128;
    const qsizetype from = std::max<qsizetype>(0, position - LongestWord);
    for (const WordSpan &word : checkableWords(text, from, std::min(text.size(), position + LongestWord))) {
        if (word.start <= position && position <= word.start + word.length)
            return word;
    }
    return {};
}
