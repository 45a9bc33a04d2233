#pragma once

#include "core/settings/inifile.h"
#include "core/settings/settings.h"
#include "core/settings/settingsfile.h"
#include "core/store/notecollection.h"

#include <QString>

#include <functional>
#include <optional>

struct NoteDirectoryListing;

// What ApplySettings needs to know of the fonts, which only the user interface can tell.
struct FontSources
{
    // Whether the screen or the printer offers a font of this name (already trimmed). An empty
    // function counts as a source that cannot be asked: no font is available from it.
    std::function<bool(const QString &name)> screenHasFont;
    std::function<bool(const QString &name)> printerHasFont;
    FontChoice listFont;    // the font the note list List1 shows before the settings are applied
    FontChoice contentFont; // the same for the content box Text1
};

struct SettingsLoad
{
    enum class Outcome
    {
        Read,         // the file was read
        Created,      // there was none; it was written from the defaults
        CreateFailed, // there was none, and writing it failed: error says why
        Unreadable    // something of that name is there but could not be read: error says why
    };

    Outcome outcome = Outcome::Read;
    QString error;
};

// Reads every setting of the file in appDirectory into settings and rebuilds notes from the file's
// note lines, in their order: up to 400 distinct names whose note file exists (in present, one scan
// of the directory, when given; else each is looked up). When there is no settings file, one is
// written from the defaults. When the file is there but cannot be read, the settings take their
// defaults, notes stays empty and the file is left alone.
SettingsLoad ApplySettings(Settings &settings, NoteCollection &notes, const QString &appDirectory,
                           const FontSources &fonts, const NoteDirectoryListing *present = nullptr);

// The same from the file as already read from appDirectory, so that a start reads it once.
SettingsLoad ApplySettings(Settings &settings, NoteCollection &notes, const SettingsFileRead &file,
                           const QString &appDirectory, const FontSources &fonts,
                           const NoteDirectoryListing *present);

// The reading of the values alone, every default and limit applied; notes are not touched.
void readSettingValues(Settings &settings, const IniFile &file, const FontSources &fonts);

// The file base name a settings line names, or nothing. Spaces are dropped and the line taken to
// lower case, so "NOTE_FILENAME = Quil0001" names "quil0001". The four characters after "quil" must
// be letters or digits, so that a name can never reach outside the data directory. A sync tool's
// conflict copy of a note (notefilenames.h) is named as written, its case and spaces kept; readers
// that know only the short names skip such a line.
std::optional<QString> noteLineFileBaseName(QStringView line);
