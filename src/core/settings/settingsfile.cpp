/*
 * Locates, reads and queries the settings file. readSettingsFile turns the path into a status plus
 * either the bytes or an error text. readSettingsLines decodes those bytes and parses them once,
 * keeping both the raw lines and the parsed IniFile. settingText turns one stored value into the
 * text callers expect, and ReadSetting chains all of these for a single lookup.
 */
#include "core/settings/settingsfile.h"

#include "core/files/filereading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString settingsFilePath(const QString &appDirectory)
{
    // Plain concatenation, so the trailing "/" must come from appDirectory.
    return appDirectory + QStringLiteral("quillbox.ini");
}

SettingsFileContent readSettingsFile(const QString &appDirectory)
{
    const QString path = settingsFilePath(appDirectory);
    // A link would carry the settings, and every later save, to a file outside the data directory.
    if (isSymbolicLink(path))
        return {SettingsFileContent::Status::Unreadable, {}, linkRefusal(path)};
    const QFileInfo info(path);
    // A missing file is not an error: its empty bytes simply lead every lookup back to its
    // default.
    if (!info.exists())
        return {SettingsFileContent::Status::Missing, {}, {}};
    if (!info.isFile())
        return {SettingsFileContent::Status::Unreadable,
                {},
                QCoreApplication::translate("SettingsFile", "%1 is not a regular file").arg(path)};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {SettingsFileContent::Status::Unreadable, {}, file.errorString()};
    QByteArray bytes = file.readAll();
    // readAll can return part of the file before failing; this check keeps such partial bytes from
    // being parsed as settings.
    if (file.error() != QFileDevice::NoError)
        return {SettingsFileContent::Status::Unreadable, {}, file.errorString()};
    return {SettingsFileContent::Status::Read, bytes, {}};
}

QString settingText(const IniFile &file, QStringView section, QStringView key, const QString &defaultValue)
{
    const std::optional<QString> value = file.value(section, key);
    // "key=" counts as missing, so its default is used.
    if (!value || value->isEmpty())
        return defaultValue;
    if (value->compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("true");
    if (value->compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("false");
    return *value;
}

SettingsFileRead readSettingsLines(const QString &appDirectory)
{
    SettingsFileRead read{readSettingsFile(appDirectory), {}, {}};
    // For Missing or Unreadable the bytes are empty, so values end up holding no section and every
    // lookup falls back to its default.
    read.lines = IniFile::decodeLines(read.content.bytes);
    read.values = IniFile(read.lines);
    return read;
}

QString ReadSetting(const QString &appDirectory, QStringView section, QStringView key,
                    const QString &defaultValue)
{
    // Reads, decodes and parses the whole file again on each call.
    return settingText(readSettingsLines(appDirectory).values, section, key, defaultValue);
}
