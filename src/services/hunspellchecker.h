#pragma once

#include "core/seams/spellchecker.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

class Hunspell;

// Spelling through Hunspell with one dictionary, and the user's personal word list: a UTF-8 text
// file of one word a line, read at start and added to. A dictionary that cannot be read, or that
// knows none of its own words, counts as none.
class HunspellChecker final : public SpellChecker
{
public:
    // dictionaryBase: the dictionary's path without ".aff"/".dic"; empty for none.
    HunspellChecker(const QString &dictionaryBase, const QString &personalWordsPath);
    ~HunspellChecker() override;

    // The dictionary of the desktop's language, and the personal list in quillbox/ of the user's
    // data directory ($XDG_DATA_HOME).
    static std::unique_ptr<HunspellChecker> forDesktop();

    bool hasDictionary() const override { return m_hunspell != nullptr; }
    bool isCorrect(const QString &word) const override;
    QStringList suggestions(const QString &word) const override;
    bool addToPersonalWords(const QString &word) override;

private:
    bool load(const QString &dictionaryBase);
    std::string encoded(const QString &word) const;
    QString decoded(const std::string &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    QString m_personalWordsPath;
};
