#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The spelling of the desktop's language. Without a dictionary for it, or until the dictionary is
// loaded, every word is taken as correct and nothing is offered. The dictionary is loaded when it is
// first asked for, by whenDictionaryLoaded() or waitForDictionary().
class SpellChecker
{
public:
    virtual ~SpellChecker() = default;
    virtual bool hasDictionary() const = 0;
    // Calls loaded on the UI thread once the dictionary is loaded or known to be missing (at once
    // when that is known already), unless context is gone by then.
    virtual void whenDictionaryLoaded(QObject *context, std::function<void()> loaded) = 0;
    // Returns once the dictionary is loaded or known to be missing, having told those waiting.
    virtual void waitForDictionary() = 0;
    virtual bool isCorrect(const QString &word) const = 0;
    // Words the user may have meant, the likeliest first.
    virtual QStringList suggestions(const QString &word) const = 0;
    // Takes the word as correct from now on and keeps it in the user's personal word list. False
    // when the list could not be written (the word still counts until the program ends).
    virtual bool addToPersonalWords(const QString &word) = 0;
};
