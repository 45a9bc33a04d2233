#pragma once

#include "core/seams/spellchecker.h"

#include <QFutureWatcher>
#include <QList>
#include <QPointer>

#include <memory>

// Spelling through Hunspell with one dictionary, and the user's personal word list: a UTF-8 text
// file of one word a line, read with the dictionary and added to. A dictionary takes about half a
// second and some megabytes to load, so nothing is loaded until it is first asked for; it then
// loads on a worker thread and checking starts once it is there. A dictionary that cannot be read,
// or that knows none of its own words, counts as none.
class HunspellChecker final : public SpellChecker
{
public:
    // dictionaryBase: the dictionary's path without ".aff"/".dic"; empty for none.
    HunspellChecker(const QString &dictionaryBase, const QString &personalWordsPath);
    ~HunspellChecker() override;

    // The dictionary of the desktop's language, and the personal list in quillbox/ of the user's
    // data directory ($XDG_DATA_HOME).
    static std::unique_ptr<HunspellChecker> forDesktop();

    bool hasDictionary() const override;
    void waitForDictionary() override;
    void whenDictionaryLoaded(QObject *context, std::function<void()> loaded) override;
    bool isCorrect(const QString &word) const override;
    QStringList suggestions(const QString &word) const override;
    bool addToPersonalWords(const QString &word) override;

    struct Dictionary;

private:
    void startLoading();
    void takeLoaded();

    QString m_dictionaryBase;
    QString m_personalWordsPath;
    QFutureWatcher<std::shared_ptr<Dictionary>> m_loading;
    std::shared_ptr<Dictionary> m_dictionary;
    bool m_loadStarted = false;
    bool m_loaded = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};
