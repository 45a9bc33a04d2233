#pragma once

#include "core/settings/applysettings.h"
#include "core/settings/inifile.h"
#include "core/settings/writesettings.h"
#include "core/store/notefilenames.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// What must hold for any bytes read as a settings file: every value lands within its limits, a note
// line names nothing but "quil" and four letters or digits, and writing what was read and reading it
// again gives the same settings. Returns the first broken promise, or an empty text.
inline QString settingsPropertyViolation(const QByteArray &bytes)
{
    FontSources fonts;
    fonts.screenHasFont = [](const QString &) { return true; };
    fonts.printerHasFont = [](const QString &name) { return name.size() % 2 == 0; };
    fonts.listFont = {QStringLiteral("List"), 9.75};
    fonts.contentFont = {QStringLiteral("Content"), 70000};

    const QStringList lines = IniFile::decodeLines(bytes);
    Settings settings;
    readSettingValues(settings, IniFile(lines), fonts);

    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(settings.date_mode, 0, Settings::MaxDateMode) ||
        !within(settings.sort_mode, 0, Settings::MaxSortMode))
        return QStringLiteral("date_mode or sort_mode out of range");
    for (const int size : {settings.font_size, settings.font_size1, settings.font_size2}) {
        if (!within(size, Settings::MinFontSize, Settings::MaxFontSize))
            return QStringLiteral("font size %1 out of range").arg(size);
    }
    if (!within(settings.last_x, -32768, 32767) || !within(settings.last_y, -32768, 32767))
        return QStringLiteral("position beyond 16 bits");

    NoteCollection notes;
    for (const QString &line : lines) {
        const std::optional<QString> name = noteLineFileBaseName(line);
        if (!name)
            continue;
        // An own name or a sync tool's conflict copy of one: never a path.
        if (!isNoteFileBaseName(*name) || name->contains(QLatin1Char('/')))
            return QStringLiteral("note line names \"%1\"").arg(*name);
        if (!notes.isFull())
            notes.append(NoteRecord{*name, {}, {}, {}, false, {}});
    }

    const WindowState window{double(settings.last_x),
                             double(settings.last_y),
                             {settings.font_name, double(settings.font_size)},
                             {settings.font_name1, double(settings.font_size1)}};
    const QByteArray written = settingsFileBytes(settings, notes, QStringLiteral("/data/"), window);
    const QStringList writtenLines = IniFile::decodeLines(written);
    Settings again;
    readSettingValues(again, IniFile(writtenLines), fonts);
    if (!settings.last_location)
        settings.last_x = settings.last_y = 0;
    if (again != settings)
        return QStringLiteral("settings changed in a write and read");

    QStringList namesAgain;
    for (const QString &line : writtenLines) {
        if (const std::optional<QString> name = noteLineFileBaseName(line))
            namesAgain.append(*name);
    }
    QStringList names;
    for (const NoteRecord &record : notes.records())
        names.append(record.fileBaseName);
    if (namesAgain != names)
        return QStringLiteral("note lines changed in a write and read");
    return {};
}
