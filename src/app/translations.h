#pragma once

#include <QStringList>

class QCoreApplication;

// Puts the program into the first language of the list that it has a translation for, such as
// QLocale::system().uiLanguages() gives from LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de_DE",
// "de-DE", "de"). English, the language the program is written in, ends the search: a list that
// names English before any translated language keeps the program in English, and so does a list
// with no translated language, or a translation file that is missing or cannot be read. Qt's own
// translation for the chosen language, where the system has it installed, comes with it. Returns
// the chosen language ("de"), or an empty text for English. The translations are looked for in
// directory, the ones compiled into the program unless told.
QString installTranslation(QCoreApplication &app, const QStringList &uiLanguages,
                           const QString &directory = QStringLiteral(":/translations"));
