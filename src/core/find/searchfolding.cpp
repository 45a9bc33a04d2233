/*
 * Folds text for find one character at a time: ASCII by lowering A to Z, anything else through a
 * per-thread cache of decomposed, mark-free, case-folded forms. fold can also record each folded
 * character's source index, which wordRanges uses to turn matches in folded text back into source
 * ranges.
 */
#include "core/find/searchfolding.h"

#include <QHash>

#include <algorithm>

namespace {

bool isCombiningMark(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

QString foldedCodePoint(char32_t codePoint)
{
    // Compatibility decomposition splits a precomposed letter into base and marks; dropping the
    // marks leaves the base, and a lone mark folds to an empty string.
    const QString decomposed = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_KD);
    QString kept;
    for (const char32_t part : decomposed.toUcs4()) {
        if (!isCombiningMark(part))
            kept.append(QString::fromUcs4(&part, 1));
    }
    return kept.toCaseFolded();
}

// Texts are mostly ASCII, folded in place; every other character is decomposed once per thread and
// remembered, which keeps folding all notes' texts fast in any language.
const QString &foldedNonAscii(char32_t codePoint)
{
    thread_local QHash<char32_t, QString> folded;
    auto known = folded.constFind(codePoint);
    if (known == folded.constEnd())
        known = folded.insert(codePoint, foldedCodePoint(codePoint));
    return *known;
}

// Folds text into folded; with sourceIndex, records where each folded character came from.
void fold(QStringView text, QString &folded, QList<qsizetype> *sourceIndex)
{
    folded.reserve(text.size());
    if (sourceIndex)
        sourceIndex->reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            folded.append(QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit));
            if (sourceIndex)
                sourceIndex->append(i);
            ++i;
            continue;
        }
        char32_t codePoint = unit;
        qsizetype length = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            length = 2;
        }
        // A lone surrogate has no character to decompose: it is kept as it is.
        const QString &part =
            QChar::isSurrogate(codePoint) ? text.sliced(i, 1).toString() : foldedNonAscii(codePoint);
        folded.append(part);
        if (sourceIndex)
            sourceIndex->insert(sourceIndex->size(), part.size(), i);
        i += length;
    }
    if (sourceIndex)
        sourceIndex->append(text.size());
}

// The end, in the source, of the character that folded character k came from.
qsizetype sourceEndOf(const QList<qsizetype> &sourceIndex, qsizetype k)
{
    // The final entry, text.size(), exceeds every recorded index, so the walk stops there at the
    // latest. Example: "e" plus a combining acute folds to "e" with sourceIndex {0, 2}, so the end
    // of folded character 0 is 2 and the accent is covered.
    qsizetype next = k + 1;
    while (sourceIndex[next] == sourceIndex[k])
        ++next;
    return sourceIndex[next];
}

} // namespace

QString foldedForSearch(QStringView text)
{
    QString folded;
    fold(text, folded, nullptr);
    return folded;
}

FoldedText foldedWithSourceIndex(QStringView text)
{
    FoldedText result;
    fold(text, result.text, &result.sourceIndex);
    return result;
}

QStringList foldedFindWords(QStringView typed)
{
    QStringList words;
    const QString spaced = typed.toString().simplified();
    for (const QStringView word : QStringView(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString folded = foldedForSearch(word);
        // Folding comes before the repeat check, so "Café" and "cafe" count as one word; a word
        // that folds to nothing is dropped.
        if (!folded.isEmpty() && !words.contains(folded))
            words.append(folded);
    }
    return words;
}

bool holdsEveryWord(const QStringList &words, QStringView foldedSubject, QStringView foldedText)
{
    // With no words, all_of holds, so every note matches.
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return foldedSubject.contains(word) || foldedText.contains(word);
    });
}

QList<TextRange> wordRanges(QStringView text, const QStringList &words, qsizetype mostRanges)
{
    const FoldedText folded = foldedWithSourceIndex(text);
    QList<TextRange> ranges;
    // The first mostRanges places of each word hold the first mostRanges places of them all.
    for (const QString &word : words) {
        qsizetype found = 0;
        // Each search restarts past the whole previous match, so one word's places never overlap
        // each other; only different words' ranges can.
        for (qsizetype at = folded.text.indexOf(word); at >= 0 && found < mostRanges;
             at = folded.text.indexOf(word, at + word.size()), ++found) {
            const qsizetype start = folded.sourceIndex[at];
            // The end comes from the source character of the match's last folded character, so a
            // partly matched ligature is covered whole.
            ranges.append({start, sourceEndOf(folded.sourceIndex, at + word.size() - 1) - start});
        }
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const TextRange &a, const TextRange &b) { return a.start < b.start; });
    QList<TextRange> joined;
    for (const TextRange &range : std::as_const(ranges)) {
        // Overlap means starting before the last range ends; a range starting exactly at its end
        // opens a new one.
        if (!joined.isEmpty() && range.start < joined.last().start + joined.last().length) {
            TextRange &last = joined.last();
            // Once mostRanges are kept, overlapping ranges still lengthen the last one; the first
            // that does not overlap ends the loop.
            last.length = std::max(last.start + last.length, range.start + range.length) - last.start;
        } else if (joined.size() < mostRanges) {
            joined.append(range);
        } else {
            break;
        }
    }
    return joined;
}
