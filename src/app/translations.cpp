/*
 * Walks the user's UI languages in order and installs the program's translation for the first one
 * that has it, then Qt's own base translation for that locale when one is found.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads quillbox_de_DE.qm or else quillbox_de.qm for a German locale; the language loaded, or an
// empty text when there is no translation for it.
QString loadProgramTranslation(QTranslator &translator, const QLocale &locale, const QString &directory)
{
    const QString language = QLocale::languageToCode(locale.language());
    for (const QString &name : {locale.name(), language}) {
        // A file that loads but holds nothing counts as missing, so the bare language code is
        // tried next.
        if (translator.load(QStringLiteral("quillbox_") + name, directory) && !translator.isEmpty())
            return language;
    }
    return {};
}

} // namespace

QString installTranslation(QCoreApplication &app, const QStringList &uiLanguages, const QString &directory)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QLocale locale(uiLanguage);
        // English is the program's own language: reaching it ends the search with nothing
        // installed, even when later languages have translations.
        if (locale.language() == QLocale::English)
            return {};
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        auto *translator = new QTranslator(&app);
        const QString language = loadProgramTranslation(*translator, locale, directory);
        if (language.isEmpty()) {
            // No Qt translation is installed for a language the program itself cannot show; the
            // next language is tried.
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        auto *qtTranslator = new QTranslator(&app);
        if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
        else
            delete qtTranslator;
        return language;
    }
    return {};
}
