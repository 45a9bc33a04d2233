#pragma once

#include <QList>
#include <QString>

#include <array>

// A line of the settings file that this version does not know, such as a key a newer version
// added: kept as it was and written back in its section, so that going back to an older version
// and forward again loses nothing.
struct KeptSettingLine
{
    QString section;
    QString line;

    bool operator==(const KeptSettingLine &) const = default;
};

// The options of the program, one field per key of the settings file, named after the key. The
// values a field holds before anything is read are its start values: a stored value that does not
// convert leaves the field at them. Every boolean starts false except border, which is on from the
// start so that the splash draws its border, and spell_check, which only this version knows and
// which is on unless the file says otherwise.
struct Settings
{
    static constexpr int SoundFileCount = 17;
    // Sound event n is stored under the key "sound_file" + (n + SoundFileKeyOffset).
    static constexpr int SoundFileKeyOffset = 10;
    static constexpr int MinFontSize = 4;
    static constexpr int MaxFontSize = 55;
    static constexpr int MaxDateMode = 6;
    static constexpr int MaxSortMode = 9000;

    // [Options]
    bool sound_on = false;
    bool ani_on = false;
    bool full_screen = false;
    bool full_screen1 = false;
    bool last_location = false;
    int last_x = 0; // twips
    int last_y = 0; // twips
    bool min_tray = false;
    bool min_start = false;
    bool hide_ani = false;
    bool hide_start = false;
    bool drag_background = false;
    bool auto_lock = false;
    bool border = true;
    int date_mode = 0;
    QString font_name; // note list List1; empty until read, then the list's font
    int font_size = 8;
    QString font_name1; // content box Text1
    int font_size1 = 8;
    QString font_name2 = QStringLiteral("MS Sans Serif"); // printing
    int font_size2 = 8;
    // Spelling checked while typing. Written after the older keys, which older versions read
    // without it.
    bool spell_check = true;

    // [Sound Events]: the wave file of each sound event, empty when none is assigned.
    std::array<QString, SoundFileCount> sound_file;

    // [Notes]: ones digit the kept sort order, tens digit 1 once the manual-deletion explanation
    // was declined.
    int sort_mode = 0;

    // The lines of the file this version does not know, in the order they came.
    QList<KeptSettingLine> keptLines;

    bool operator==(const Settings &) const = default;
};

// A font as a control shows it; the size is in points and may carry decimals.
struct FontChoice
{
    QString name;
    double size = 8;

    bool operator==(const FontChoice &) const = default;
};
