#include "core/spelling/spellingmemory.h"

#include "core/seams/spellchecker.h"

namespace {

// Far more words than a note of 1 MiB holds different ones; beyond it the memory starts again.
constexpr qsizetype MaxVerdicts = 200000;

} // namespace

bool SpellingMemory::hasDictionary() const
{
    return m_checker.hasDictionary();
}

bool SpellingMemory::isCorrect(const QString &word)
{
    // value() rather than an iterator: GCC's optimiser takes the iterator's node for a possible null.
    if (m_verdicts.contains(word))
        return m_verdicts.value(word);
    if (m_verdicts.size() >= MaxVerdicts)
        m_verdicts.clear();
    const bool correct = m_checker.isCorrect(word);
    m_verdicts.insert(word, correct);
    return correct;
}

QStringList SpellingMemory::suggestions(const QString &word) const
{
    return m_checker.suggestions(word);
}

bool SpellingMemory::addToPersonalWords(const QString &word)
{
    m_verdicts.insert(word, true);
    return m_checker.addToPersonalWords(word);
}
