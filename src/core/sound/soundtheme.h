#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Finds a named sound of a desktop sound theme the way the freedesktop sound theme standard
// looks it up: the theme, then the themes it inherits from, then "freedesktop"; in each, the sounds
// folders of the data directories and the stereo output directories the theme's index.theme lists;
// the .oga, .ogg and .wav files of the name; and once the whole chain lacks the name, the same again
// for the name cut at its last '-' ("dialog-warning-loud" falls back to "dialog-warning").
class SoundThemeLookup final
{
public:
    using Accept = std::function<bool(const QString &path)>;

    // dataDirectories in the order they are searched ($XDG_DATA_HOME, then $XDG_DATA_DIRS); accept
    // decides whether a file found is good enough (one the player can play), else the search goes on.
    SoundThemeLookup(QStringList dataDirectories, const QString &themeName, Accept accept);

    // The themes in the order they are searched.
    const QStringList &themeChain() const { return m_chain; }

    // The full path of the sound's file, or the empty text when no theme of the chain has it.
    QString find(const QString &soundName) const;

private:
    QStringList indexValues(const QString &theme, const QString &section, const QString &key) const;
    void addTheme(const QString &theme);
    QStringList outputDirectories(const QString &theme) const;
    QString findExact(const QString &soundName) const;

    QStringList m_dataDirectories;
    Accept m_accept;
    QStringList m_chain;
};

// The sound theme the desktop names in the GTK settings under configHome ($XDG_CONFIG_HOME), or
// "freedesktop" when none is named.
QString desktopSoundThemeName(const QString &configHome);
