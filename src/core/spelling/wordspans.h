#pragma once

#include <QList>
#include <QString>

// A word of a text: where it starts and how many UTF-16 units it takes.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const WordSpan &) const = default;
};

// The words of text[from, to) that a spelling dictionary can judge: runs of letters, an apostrophe
// or a hyphen between two letters kept inside ("don't", "well-known"). Words that hold a digit or
// an underscore, such as names of files and versions, are left out, and so is a word the range
// cuts.
QList<WordSpan> checkableWords(const QString &text, qsizetype from, qsizetype to);

// The checkable word at position, or a span of length 0 when there is none.
WordSpan checkableWordAt(const QString &text, qsizetype position);
