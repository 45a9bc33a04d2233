#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class SpellChecker;

// The checker's verdicts, kept: a word typed again, or shown again as the text scrolls, is not
// looked up twice.
class SpellingMemory final
{
public:
    explicit SpellingMemory(SpellChecker &checker) : m_checker(checker) {}

    bool hasDictionary() const;
    bool isCorrect(const QString &word);
    QStringList suggestions(const QString &word) const;
    // The word is correct from now on, and kept in the personal word list when that can be written.
    bool addToPersonalWords(const QString &word);

private:
    SpellChecker &m_checker;
    QHash<QString, bool> m_verdicts;
};
