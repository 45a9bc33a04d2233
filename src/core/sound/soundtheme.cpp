/*
 * Resolves sound names to files of a freedesktop sound theme. The constructor builds the theme
 * chain once: the named theme, then its Inherits parents depth first, then the fallback. find then
 * walks that chain for each request and reads the index.theme files again on every lookup, since
 * nothing about directories is kept. Names from outside are checked with isPlainName before they
 * become parts of a path. desktopSoundThemeName reads the GTK settings to choose the theme name to
 * pass in.
 */
#include "core/sound/soundtheme.h"

#include "core/settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString FallbackTheme = QStringLiteral("freedesktop");
const QString ThemeSection = QStringLiteral("Sound Theme");

// Gives nothing only when the file cannot be opened; its content is not checked here.
std::optional<IniFile> readIni(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniFile(IniFile::decodeLines(file.readAll()));
}

QStringList listValue(const QString &value)
{
    QStringList items;
    // "a, ,b" gives "a" and "b": items that are blank after trimming are dropped as well.
    for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const QString trimmed = item.trimmed(); !trimmed.isEmpty())
            items.append(trimmed);
    }
    return items;
}

// A theme name taken from outside names a folder: it must not climb out of the sounds folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

SoundThemeLookup::SoundThemeLookup(QStringList dataDirectories, const QString &themeName, Accept accept)
    : m_dataDirectories(std::move(dataDirectories)), m_accept(std::move(accept))
{
    // The caller's theme goes first so its files win. Adding the fallback afterwards does nothing
    // when it is already in the chain, because addTheme skips repeats.
    addTheme(themeName);
    addTheme(FallbackTheme);
}

void SoundThemeLookup::addTheme(const QString &theme)
{
    // The repeat check also ends inheritance cycles: if A inherits B and B inherits A, each is
    // added once and the recursion stops.
    if (!isPlainName(theme) || m_chain.contains(theme))
        return;
    m_chain.append(theme);
    // Depth first: a parent's own parents enter the chain before that parent's next sibling.
    for (const QString &parent : indexValues(theme, ThemeSection, QStringLiteral("Inherits")))
        addTheme(parent);
}

// The values of one key of the theme's index.theme: the first data directory that has the file
// decides, as the freedesktop sound theme standard says.
QStringList SoundThemeLookup::indexValues(const QString &theme, const QString &section,
                                          const QString &key) const
{
    for (const QString &directory : m_dataDirectories) {
        // Only the first index.theme that opens counts. If it lacks the key, the result is empty
        // even when a later directory's file has the key.
        if (const std::optional<IniFile> index =
                readIni(directory + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme")))
            return listValue(index->value(section, key).value_or(QString()));
    }
    return {};
}

QStringList SoundThemeLookup::outputDirectories(const QString &theme) const
{
    QStringList stereo;
    for (const QString &directory : indexValues(theme, ThemeSection, QStringLiteral("Directories"))) {
        // Each listed directory has a section of its own name in the index file.
        const QStringList profile = indexValues(theme, directory, QStringLiteral("OutputProfile"));
        // A directory with no OutputProfile counts as stereo; only the first profile value is
        // compared.
        if (isPlainName(directory) && (profile.isEmpty() || profile.first() == QLatin1String("stereo")))
            stereo.append(directory);
    }
    // With no usable listed directory, "stereo" is tried, so a theme without an index.theme is
    // still searched.
    if (stereo.isEmpty())
        stereo.append(QStringLiteral("stereo"));
    return stereo;
}

QString SoundThemeLookup::find(const QString &soundName) const
{
    if (!isPlainName(soundName))
        return {};
    QString name = soundName;
    // "dialog-warning-loud" tries itself, then "dialog-warning", then "dialog". A name without a
    // '-' is tried once and then truncated to empty, which ends the loop.
    while (!name.isEmpty()) {
        if (const QString path = findExact(name); !path.isEmpty())
            return path;
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        name.truncate(dash < 0 ? 0 : dash);
    }
    return {};
}

QString SoundThemeLookup::findExact(const QString &soundName) const
{
    static const QStringList suffixes = {QStringLiteral(".oga"), QStringLiteral(".ogg"),
                                         QStringLiteral(".wav")};
    // The loop order sets the priority: theme, then data directory, then output directory, then
    // suffix. A nearer theme's .wav therefore beats an inherited theme's .oga.
    for (const QString &theme : m_chain) {
        const QStringList outputs = outputDirectories(theme);
        for (const QString &dataDirectory : m_dataDirectories) {
            for (const QString &output : outputs) {
                // cleanPath folds the doubled slash from a data directory that ends in '/'.
                const QString stem = QDir::cleanPath(dataDirectory + QStringLiteral("/sounds/") + theme +
                                                     QLatin1Char('/') + output) +
                                     QLatin1Char('/') + soundName;
                for (const QString &suffix : suffixes) {
                    const QString path = stem + suffix;
                    // Without an accept function, any existing file is taken. A rejected file lets
                    // the search go on to the next suffix and folder.
                    if (QFileInfo(path).isFile() && (!m_accept || m_accept(path)))
                        return path;
                }
            }
        }
    }
    return {};
}

QString desktopSoundThemeName(const QString &configHome)
{
    // GTK 4 settings are read before GTK 3. A file that is missing, or names no plain theme, falls
    // through to the next.
    for (const char *gtk : {"gtk-4.0", "gtk-3.0"}) {
        const std::optional<IniFile> settings =
            readIni(configHome + QLatin1Char('/') + QLatin1String(gtk) + QStringLiteral("/settings.ini"));
        if (!settings)
            continue;
        const QString name =
            settings->value(QStringLiteral("Settings"), QStringLiteral("gtk-sound-theme-name"))
                .value_or(QString());
        // Surrounding spaces are trimmed before the check and in the returned name.
        if (isPlainName(name.trimmed()))
            return name.trimmed();
    }
    return FallbackTheme;
}
