#pragma once

#include <QString>
#include <QStringList>

// Where Hunspell dictionaries lie: "hunspell" under each data directory ($XDG_DATA_HOME first, then
// $XDG_DATA_DIRS), then the older "myspell/dicts".
QStringList dictionaryDirectories(const QStringList &dataDirectories);

// The dictionary for the first of the languages (as QLocale::uiLanguages() names them, "de-DE",
// "de") that has one: the path of its files without ".aff" and ".dic", or the empty text. A
// language's own country comes first, then any dictionary of the language, in name order ("de"
// finds "de_AT" before "de_DE"). The "C" locale is English.
QString chooseDictionary(const QStringList &languages, const QStringList &directories);
