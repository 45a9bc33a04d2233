/*
 * Splits a settings file's lines into those this version writes itself and those it must carry
 * along, then hands the carried ones back section by section to the writer. keptSettingLines walks
 * the lines once and tracks three things: the current section name in lower case, whether it is
 * one of the three own sections, and whether that name appeared before. keptLinesOf filters the
 * result by lower-case section name. A foreign section's header line is held back and emitted only
 * before its first kept key, so a foreign section with no keys leaves nothing behind.
 */
#include "core/settings/keptsettinglines.h"

#include "core/settings/inifile.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The sections and keys this version reads and writes itself.
const QStringList &ownSections()
{
    // Lower case, because keptSettingLines lowers section names before comparing them.
    static const QStringList sections{QStringLiteral("options"), QStringLiteral("sound events"),
                                      QStringLiteral("notes")};
    return sections;
}

bool isOwnKey(const QString &section, const QString &key)
{
    static const QSet<QString> options{
        QStringLiteral("sound_on"),     QStringLiteral("ani_on"),        QStringLiteral("full_screen"),
        QStringLiteral("full_screen1"), QStringLiteral("last_location"), QStringLiteral("last_x"),
        QStringLiteral("last_y"),       QStringLiteral("min_tray"),      QStringLiteral("min_start"),
        QStringLiteral("hide_ani"),     QStringLiteral("hide_start"),    QStringLiteral("drag_background"),
        QStringLiteral("auto_lock"),    QStringLiteral("border"),        QStringLiteral("date_mode"),
        QStringLiteral("font_name"),    QStringLiteral("font_size"),     QStringLiteral("font_name1"),
        QStringLiteral("font_size1"),   QStringLiteral("font_name2"),    QStringLiteral("font_size2"),
        QStringLiteral("spell_check")};
    if (section == QLatin1String("options"))
        return options.contains(key);
    if (section == QLatin1String("sound events")) {
        bool number = false;
        // "sound_file12" gives 12, which lies in the own range 10..26; "sound_file27" is kept as
        // unknown, and a bare "sound_file" fails toInt and is kept as well.
        const int event = key.startsWith(QLatin1String("sound_file")) ? key.mid(10).toInt(&number) : -1;
        return number && event >= Settings::SoundFileKeyOffset &&
               event < Settings::SoundFileKeyOffset + Settings::SoundFileCount;
    }
    // Only [Notes] reaches here, since only own sections are asked about.
    return key == QLatin1String("sort_mode") || key == QLatin1String("note_filename");
}

} // namespace

QList<KeptSettingLine> keptSettingLines(const QStringList &lines)
{
    QList<KeptSettingLine> kept;
    QSet<QString> seen;
    QString section;
    QString header; // a section of another version's, written once a key of it is kept
    bool keeping = false;
    bool own = false;
    for (const QString &line : lines) {
        const QStringView text = trimBlanks(line);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
            continue;
        if (text.startsWith(QLatin1Char('[')) && text.contains(QLatin1Char(']'))) {
            // "[Sound Events]" gives "sound events", the form ownSections and keptLinesOf compare
            // against.
            section = trimBlanks(text.mid(1, text.indexOf(QLatin1Char(']')) - 1)).toString().toLower();
            own = ownSections().contains(section);
            // A second section of a name is read by no version: nothing of it is kept.
            keeping = !seen.contains(section);
            seen.insert(section);
            // An own section's header is written by the writer itself, so none is held back.
            header = own ? QString() : text.toString();
            continue;
        }
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        // With no '=', equals is -1 and left(-1) yields the whole text; the test below then drops
        // the line.
        const QString key = trimBlanks(text.left(equals)).toString().toLower();
        // Only what a reader takes for a key: no line of a damaged file's garbage.
        const bool plain = std::none_of(line.cbegin(), line.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
        });
        // An equals of 0 means a line such as "=value", which has no key.
        if (!keeping || equals <= 0 || key.isEmpty() || !plain || (own && isOwnKey(section, key)))
            continue;
        if (!header.isEmpty())
            kept.append({section, std::exchange(header, QString())});
        kept.append({section, line});
    }
    return kept;
}

QStringList keptLinesOf(const QList<KeptSettingLine> &kept, const QString &section)
{
    QStringList lines;
    // Kept lines carry lower-case section names, so "Options" must match as "options".
    const QString wanted = section.toLower();
    for (const KeptSettingLine &line : kept) {
        const bool foreign = !ownSections().contains(line.section);
        // An empty section selects every foreign line in file order; otherwise only the lines of
        // that one section are taken.
        if (!(wanted.isEmpty() ? foreign : line.section == wanted))
            continue;
        // A section of its own stands apart from the one before it.
        if (foreign && line.line.startsWith(QLatin1Char('[')))
            lines.append(QString());
        lines.append(line.line);
    }
    return lines;
}
