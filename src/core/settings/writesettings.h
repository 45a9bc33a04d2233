#pragma once

#include "core/files/safefile.h"
#include "core/settings/settings.h"
#include "core/store/notecollection.h"

#include <QByteArray>
#include <QString>

// What the main window shows at the moment the settings are written: its position, stored when
// last_location is on, and the fonts of the note list and the content box, which hold the current
// screen fonts.
struct WindowState
{
    double left = 0; // twips
    double top = 0;  // twips
    FontChoice listFont;
    FontChoice contentFont;
};

// The whole settings file: UTF-8, CR LF after every line. A text value that holds a line break is
// written empty, since no line-based reader could take it back and it could forge other lines.
QByteArray settingsFileBytes(const Settings &settings, const NoteCollection &notes,
                             const QString &appDirectory, const WindowState &window);

// Replaces the settings file in appDirectory with settingsFileBytes(); on failure the old file stays
// whole and the result says why.
WriteResult WriteSettingsFile(const Settings &settings, const NoteCollection &notes,
                              const QString &appDirectory, const WindowState &window);
