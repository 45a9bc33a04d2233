#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Text as the find in every note compares it: each character in its compatibility decomposition,
// without the combining marks that carry accents, and case-folded. So "cafe" and "CAFÉ" both fold to
// "cafe", and the ligature "ﬁ" to "fi". Decomposition works character by character, so the folded
// text is the concatenation of the folded characters, and every folded character can name the
// character it came from.
QString foldedForSearch(QStringView text);

// The folded text and, for each of its characters, the index in the source of the character it came
// from; one more entry at the end holds the source's length.
struct FoldedText
{
    QString text;
    QList<qsizetype> sourceIndex;
};
FoldedText foldedWithSourceIndex(QStringView text);

// The words typed into the find box, folded: split at white space, without empty words and repeats.
// Nothing in them is special: a dot or a bracket is found as itself.
QStringList foldedFindWords(QStringView typed);

// Whether every word occurs in one of the two folded texts.
bool holdsEveryWord(const QStringList &words, QStringView foldedSubject, QStringView foldedText);

// Where the words occur in a source text, as ranges of the source: sorted, and overlapping ranges
// joined into one (ranges that only touch stay apart). At most mostRanges are returned, counted from the
// start.
struct TextRange
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange &) const = default;
};
QList<TextRange> wordRanges(QStringView text, const QStringList &words, qsizetype mostRanges);
