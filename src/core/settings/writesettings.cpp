#include "core/settings/writesettings.h"

#include "core/files/textcodec.h"
#include "core/settings/keptsettinglines.h"
#include "core/settings/listprint.h"
#include "core/settings/settingsfile.h"

#include <QStringList>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString singleLine(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ? QString() : text;
}

QString single(double value)
{
    return listPrintNumber(float(value));
}

} // namespace

QByteArray settingsFileBytes(const Settings &settings, const NoteCollection &notes,
                             const QString &appDirectory, const WindowState &window)
{
    QStringList lines{
        QStringLiteral("-- Please do not edit this ini file."),
        QStringLiteral("-- This file is used for ") + singleLine(appDirectory) + QStringLiteral("quillbox."),
        QString(),
        QStringLiteral("[Options]"),
        QStringLiteral("sound_on=") + yesNo(settings.sound_on),
        QStringLiteral("ani_on=") + yesNo(settings.ani_on),
        QStringLiteral("full_screen=") + yesNo(settings.full_screen),
        QStringLiteral("full_screen1=") + yesNo(settings.full_screen1),
        QStringLiteral("last_location=") + yesNo(settings.last_location),
    };
    if (settings.last_location) {
        lines.append(QStringLiteral("last_x=") + single(window.left));
        lines.append(QStringLiteral("last_y=") + single(window.top));
    }
    lines << QStringLiteral("min_tray=") + yesNo(settings.min_tray)
          << QStringLiteral("min_start=") + yesNo(settings.min_start)
          << QStringLiteral("hide_ani=") + yesNo(settings.hide_ani)
          << QStringLiteral("hide_start=") + yesNo(settings.hide_start)
          << QStringLiteral("drag_background=") + yesNo(settings.drag_background)
          << QStringLiteral("auto_lock=") + yesNo(settings.auto_lock)
          << QStringLiteral("border=") + yesNo(settings.border)
          << QStringLiteral("date_mode=") + listPrintNumber(settings.date_mode)
          << QStringLiteral("font_name=") + singleLine(window.listFont.name)
          << QStringLiteral("font_size=") + single(window.listFont.size)
          << QStringLiteral("font_name1=") + singleLine(window.contentFont.name)
          << QStringLiteral("font_size1=") + single(window.contentFont.size)
          << QStringLiteral("font_name2=") + singleLine(settings.font_name2)
          << QStringLiteral("font_size2=") + listPrintNumber(settings.font_size2)
          << QStringLiteral("spell_check=") + yesNo(settings.spell_check)
          << keptLinesOf(settings.keptLines, QStringLiteral("Options")) << QString()
          << QStringLiteral("[Sound Events]");
    for (int event = 0; event < Settings::SoundFileCount; ++event) {
        lines.append(QStringLiteral("sound_file") + QString::number(event + Settings::SoundFileKeyOffset) +
                     QLatin1Char('=') + singleLine(settings.sound_file[size_t(event)]));
    }
    lines << keptLinesOf(settings.keptLines, QStringLiteral("Sound Events")) << QString()
          << QStringLiteral("[Notes]") << QStringLiteral("sort_mode=") + listPrintNumber(settings.sort_mode);
    for (const NoteRecord &record : notes.records())
        lines.append(QStringLiteral("note_filename=") + singleLine(record.fileBaseName));
    lines << keptLinesOf(settings.keptLines, QStringLiteral("Notes"))
          << keptLinesOf(settings.keptLines, QString());
    return joinLinesCrLf(lines);
}

WriteResult WriteSettingsFile(const Settings &settings, const NoteCollection &notes,
                              const QString &appDirectory, const WindowState &window)
{
    return writeFileSafely(settingsFilePath(appDirectory),
                           settingsFileBytes(settings, notes, appDirectory, window));
}
