/*
 * Finds a Hunspell dictionary for the user's languages. dictionaryDirectories builds the ordered
 * folder list. chooseDictionary takes the languages in order and, for each, tries every folder for
 * the exact name, then every folder for any country variant. It returns the base path shared by
 * the .aff and .dic pair.
 */
#include "core/spelling/dictionarychoice.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool hasBothFiles(const QString &base)
{
    // A dictionary counts only when both files are there; a lone .aff or .dic is passed over.
    return QFileInfo(base + QStringLiteral(".aff")).isFile() &&
           QFileInfo(base + QStringLiteral(".dic")).isFile();
}

// The dictionary names to try for one language, most fitting first: "de-DE" gives "de_DE", then the
// language alone, "de".
QString dictionaryName(const QString &language)
{
    // The C and POSIX locales map to US English. Other names only have '-' swapped for '_', so
    // "de-DE" becomes "de_DE".
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return QStringLiteral("en_US");
    return QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QStringList dictionaryDirectories(const QStringList &dataDirectories)
{
    QStringList directories;
    for (const QString &data : dataDirectories)
        directories.append(QDir::cleanPath(data + QStringLiteral("/hunspell")));
    // Every hunspell folder comes before any myspell folder, and removeDuplicates keeps the first
    // of each repeat.
    for (const QString &data : dataDirectories)
        directories.append(QDir::cleanPath(data + QStringLiteral("/myspell/dicts")));
    directories.removeDuplicates();
    return directories;
}

QString chooseDictionary(const QStringList &languages, const QStringList &directories)
{
    for (const QString &language : languages) {
        const QString name = dictionaryName(language);
        if (name.isEmpty())
            continue;
        for (const QString &directory : directories) {
            if (const QString base = directory + QLatin1Char('/') + name; hasBothFiles(base))
                return base;
        }
        // "de_DE" gives "de"; a name without '_' stays whole.
        const QString languageOnly = name.section(QLatin1Char('_'), 0, 0);
        for (const QString &directory : directories) {
            const QStringList affixes =
                QDir(directory).entryList({languageOnly + QStringLiteral("_*.aff")}, QDir::Files, QDir::Name);
            for (const QString &affix : affixes) {
                // chopped(4) removes ".aff" to leave the base shared by both files.
                if (const QString base = directory + QLatin1Char('/') + affix.chopped(4); hasBothFiles(base))
                    return base;
            }
        }
    }
    return {};
}
