/*
 * Loads the settings file into a Settings value and rebuilds the note list from it. ApplySettings
 * always reads every value first. That goes through ValueReader, which parses a stored text or its
 * default and leaves a field untouched when neither parses. It then takes the kept lines, clears
 * the notes and branches on the file's status. A missing file is written out from the values just
 * read, an unreadable one returns its error, and only a read file has its note lines collected.
 */
#include "core/settings/applysettings.h"

#include "core/fonts/fontrules.h"
#include "core/settings/keptsettinglines.h"
#include "core/settings/settingconversions.h"
#include "core/settings/settingsfile.h"
#include "core/settings/writesettings.h"
#include "core/store/notedirectory.h"
#include "core/store/notefilenames.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Section names passed to settingText. Note lines are found by scanning every raw line, whatever
// section they fall in.
const QString Options = QStringLiteral("Options");
const QString SoundEvents = QStringLiteral("Sound Events");
const QString Notes = QStringLiteral("Notes");

// After blanks are dropped and the line is lower-cased, this 18-character prefix plus four
// characters makes the 22 of NoteLineLength. The last eight characters are then the base name,
// starting at "quil".
const QString NoteLinePrefix = QStringLiteral("note_filename=quil");
const QString NoteKey = QStringLiteral("note_filename");
constexpr qsizetype NoteLineLength = 22;
constexpr qsizetype FileBaseNameLength = 8;

// Each read names its section, key and default as text. A result that does not convert leaves the
// field as it was, so a field that needs a fallback must be preset.
class ValueReader
{
public:
    explicit ValueReader(const IniFile &file) : m_file(file) {}

    void readBool(QStringView section, QStringView key, const QString &defaultValue, bool &field) const
    {
        if (const std::optional<bool> value = settingBool(text(section, key, defaultValue)))
            field = *value;
    }

    void readInt(QStringView section, QStringView key, const QString &defaultValue, int &field) const
    {
        if (const std::optional<int> value = settingInt16(text(section, key, defaultValue)))
            field = *value;
    }

    QString text(QStringView section, QStringView key, const QString &defaultValue) const
    {
        return settingText(m_file, section, key, defaultValue);
    }

private:
    const IniFile &m_file;
};

// Out-of-range values are replaced, not clamped: a date_mode above MaxDateMode becomes 0 rather
// than MaxDateMode.
void keepWithin(int &value, int low, int high, int otherwise)
{
    if (value < low || value > high)
        value = otherwise;
}

// An empty name or an empty function counts as not offered, so the font source is never called
// with either.
bool offers(const std::function<bool(const QString &)> &source, const QString &name)
{
    return !name.isEmpty() && source && source(name);
}

// A screen font: the control keeps its own face unless the stored one, without a foundry tag, is offered; the
// size defaults to the control's own and is brought into 4..55.
void readScreenFont(const ValueReader &reader, const QString &nameKey, const QString &sizeKey,
                    const std::function<bool(const QString &)> &screenHasFont, const FontChoice &own,
                    QString &name, int &size)
{
    const QString stored = plainFamilyName(trimBlanks(reader.text(Options, nameKey, {})).toString());
    name = offers(screenHasFont, stored) ? stored : own.name;
    const QString ownSize = QString::number(own.size);
    // The size is preset from the control's own size, with MinFontSize if that does not convert.
    // The key's default is the same text, so a missing or unparsable value leaves the control's
    // size before clamping.
    size = settingInt16(ownSize).value_or(Settings::MinFontSize);
    reader.readInt(Options, sizeKey, ownSize, size);
    size = std::clamp(size, Settings::MinFontSize, Settings::MaxFontSize);
}

// field is a pointer to member, so one loop can write every switch into the Settings it is given.
struct OptionSwitch
{
    const char16_t *key;
    bool defaultValue;
    bool Settings::*field;
};

// The booleans of [Options] in the order they are read, with their defaults.
constexpr OptionSwitch OptionSwitches[] = {
    {u"sound_on", false, &Settings::sound_on},
    {u"ani_on", true, &Settings::ani_on},
    {u"full_screen", false, &Settings::full_screen},
    {u"full_screen1", true, &Settings::full_screen1},
    {u"last_location", false, &Settings::last_location},
    {u"hide_ani", true, &Settings::hide_ani},
    {u"hide_start", false, &Settings::hide_start},
    {u"min_tray", false, &Settings::min_tray},
    {u"min_start", false, &Settings::min_start},
    {u"drag_background", true, &Settings::drag_background},
    {u"auto_lock", true, &Settings::auto_lock},
    {u"border", true, &Settings::border},
    {u"spell_check", true, &Settings::spell_check},
};

// Adds notes in file order and stops once the collection is full; the first line for a name wins
// and later duplicates are skipped. When present is given it is the only existence check.
// Otherwise the path is appDirectory, the name and ".nte" joined directly, so appDirectory must
// end in a separator.
void collectNotes(NoteCollection &notes, const QStringList &lines, const QString &appDirectory,
                  const NoteDirectoryListing *present)
{
    QSet<QString> taken;
    for (const QString &line : lines) {
        if (notes.isFull())
            break;
        const std::optional<QString> name = noteLineFileBaseName(line);
        if (!name || taken.contains(*name))
            continue;
        if (present ? !present->contains(*name)
                    : !QFileInfo(appDirectory + *name + QStringLiteral(".nte")).isFile())
            continue;
        taken.insert(*name);
        NoteRecord record;
        record.fileBaseName = *name;
        notes.append(record);
    }
}

} // namespace

std::optional<QString> noteLineFileBaseName(QStringView line)
{
    // Every line of the file is asked: one without a key, or too short for a note line, is told so
    // without a copy.
    const QStringView text = trimBlanks(line);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    // Only a trimmed line at least 22 long can reach 22 once its spaces are gone. Shorter lines go
    // straight to the key check.
    if (text.size() >= NoteLineLength) {
        QString normalized = text.toString();
        normalized.remove(QLatin1Char(' '));
        normalized = normalized.toLower();
        // "note_filename=quil00012" is 23 characters, so it fails here. It falls through to the
        // key check, and "quil00012" is then accepted only if isConflictCopyName takes it.
        if (normalized.size() == NoteLineLength && normalized.startsWith(NoteLinePrefix)) {
            const QString name = normalized.last(FileBaseNameLength);
            // A short-form line whose name fails the check is rejected outright and never tried as
            // a conflict copy.
            return isOwnNoteFileBaseName(name) ? std::optional<QString>(name) : std::nullopt;
        }
    }
    if (trimBlanks(text.first(equals)).compare(NoteKey, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Only surrounding blanks are trimmed; the name keeps its case and inner spaces.
    const QStringView name = trimBlanks(text.sliced(equals + 1));
    return isConflictCopyName(name) ? std::optional<QString>(name.toString()) : std::nullopt;
}

void readSettingValues(Settings &settings, const IniFile &file, const FontSources &fonts)
{
    const ValueReader reader(file);
    // Defaults are passed as text and parsed like stored values, so a default goes through the
    // same conversion.
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    const QString zero = QStringLiteral("0");

    for (const OptionSwitch &option : OptionSwitches)
        reader.readBool(Options, option.key, option.defaultValue ? yes : no, settings.*option.field);

    reader.readInt(Options, u"date_mode", zero, settings.date_mode);
    keepWithin(settings.date_mode, 0, Settings::MaxDateMode, 0);
    // The stored position is taken without a range check; placing the window decides later what
    // happens when it is off screen.
    reader.readInt(Options, u"last_x", zero, settings.last_x);
    reader.readInt(Options, u"last_y", zero, settings.last_y);

    readScreenFont(reader, QStringLiteral("font_name"), QStringLiteral("font_size"), fonts.screenHasFont,
                   fonts.listFont, settings.font_name, settings.font_size);
    readScreenFont(reader, QStringLiteral("font_name1"), QStringLiteral("font_size1"), fonts.screenHasFont,
                   fonts.contentFont, settings.font_name1, settings.font_size1);

    // The printing font falls back to a fixed face when the stored one is empty or not offered by
    // the printer; there is no control font to keep here.
    const QString printingFont =
        plainFamilyName(trimBlanks(reader.text(Options, u"font_name2", {})).toString());
    settings.font_name2 =
        offers(fonts.printerHasFont, printingFont) ? printingFont : QStringLiteral("MS Sans Serif");
    // font_size2 is not preset, so a value that does not parse leaves what the field held before
    // it is clamped.
    reader.readInt(Options, u"font_size2", QStringLiteral("8"), settings.font_size2);
    settings.font_size2 = std::clamp(settings.font_size2, Settings::MinFontSize, Settings::MaxFontSize);

    // Keys are numbered from SoundFileKeyOffset, so event 0 reads the key with that offset; a
    // missing key gives an empty path.
    for (int event = 0; event < Settings::SoundFileCount; ++event) {
        const QString key = QStringLiteral("sound_file%1").arg(event + Settings::SoundFileKeyOffset);
        settings.sound_file[size_t(event)] = reader.text(SoundEvents, key, {});
    }

    // sort_mode lives in [Notes] and follows the same replace-when-out-of-range rule as date_mode.
    reader.readInt(Notes, u"sort_mode", zero, settings.sort_mode);
    keepWithin(settings.sort_mode, 0, Settings::MaxSortMode, 0);
}

SettingsLoad ApplySettings(Settings &settings, NoteCollection &notes, const QString &appDirectory,
                           const FontSources &fonts, const NoteDirectoryListing *present)
{
    // Reads the file from appDirectory first, then hands it to the overload below.
    return ApplySettings(settings, notes, readSettingsLines(appDirectory), appDirectory, fonts, present);
}

SettingsLoad ApplySettings(Settings &settings, NoteCollection &notes, const SettingsFileRead &file,
                           const QString &appDirectory, const FontSources &fonts,
                           const NoteDirectoryListing *present)
{
    const SettingsFileContent &content = file.content;
    const QStringList &lines = file.lines;
    readSettingValues(settings, file.values, fonts);
    // The kept lines come from the raw lines for every status, so even a missing or unreadable
    // file sets keptLines.
    settings.keptLines = keptSettingLines(lines);
    // Cleared before the switch, so every outcome except Read returns with no notes.
    notes.clear();

    switch (content.status) {
    case SettingsFileContent::Status::Missing: {
        // With no file, the position is 0,0 and the fonts are the controls' own, since no stored
        // name was there to be offered.
        const WindowState window{double(settings.last_x),
                                 double(settings.last_y),
                                 {settings.font_name, double(settings.font_size)},
                                 {settings.font_name1, double(settings.font_size1)}};
        // notes is empty at this point, so the new file lists no notes.
        const WriteResult written = WriteSettingsFile(settings, notes, appDirectory, window);
        if (!written.ok)
            return {SettingsLoad::Outcome::CreateFailed, written.error};
        return {SettingsLoad::Outcome::Created, {}};
    }
    case SettingsFileContent::Status::Unreadable:
        return {SettingsLoad::Outcome::Unreadable, content.error};
    case SettingsFileContent::Status::Read:
        break;
    }
    // Notes are collected only from a file that was actually read.
    collectNotes(notes, lines, appDirectory, present);
    return {SettingsLoad::Outcome::Read, {}};
}
