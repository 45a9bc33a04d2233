#pragma once

#include "core/settings/inifile.h"

#include <QByteArray>
#include <QString>

// The settings file, appDirectory + "quillbox.ini". appDirectory ends in "/".
QString settingsFilePath(const QString &appDirectory);

struct SettingsFileContent
{
    enum class Status
    {
        Read,      // bytes holds the whole file
        Missing,   // nothing of that name exists
        Unreadable // something is there but cannot be read as a file; error says why
    };

    Status status = Status::Missing;
    QByteArray bytes;
    QString error;
};

// Reads the whole settings file. Only a regular file is opened, so a directory or a pipe of that name
// can neither block nor be mistaken for settings.
SettingsFileContent readSettingsFile(const QString &appDirectory);

// The settings file read once and taken apart: what was read, its lines and the settings they hold.
struct SettingsFileRead
{
    SettingsFileContent content;
    QStringList lines;
    IniFile values;
};

SettingsFileRead readSettingsLines(const QString &appDirectory);

// A setting as text: the stored value with "yes" and "no" (in any case) turned to "true" and "false";
// defaultValue when the value is empty or the key, its section or the file is missing.
QString settingText(const IniFile &file, QStringView section, QStringView key, const QString &defaultValue);

// The same for one setting straight from the file in appDirectory.
QString ReadSetting(const QString &appDirectory, QStringView section, QStringView key,
                    const QString &defaultValue);
