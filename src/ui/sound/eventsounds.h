#pragma once

#include "core/sound/soundevent.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class SoundPlayer;
class SoundTable;

// Plays the sounds of the user-interface events: the active file of an event while the sound option
// is on, and single files for the sound dialogs' play and stop buttons, which ignore the option.
class EventSounds final
{
    Q_DISABLE_COPY_MOVE(EventSounds)

public:
    // soundOn answers the sound option as it stands at the moment of each event.
    EventSounds(SoundPlayer &player, const SoundTable &table, std::function<bool()> soundOn);

    // Lets pending window events run, then plays the event's active file when sounds are on and not
    // held for the start sound.
    void playSoundEvent(SoundEvent event);

    // Plays one file, cutting off the sound still playing; an empty path only stops that sound.
    void playWaveFile(const QString &path);

    // The first thing the main window plays, before the settings are in memory: the caller reads the
    // sound option and the start event's file straight from the settings file.
    void playStartSound(bool soundOnInFile, const QString &startFile);

    // OK in the options panel plays the working file of the OK event when the panel's "Sound Effect"
    // box is ticked, whatever the saved option says.
    void playOptionsPanelOkSound(bool soundEffectTicked);

    // Once the settings are loaded, keeps event sounds quiet for the rest of the start-up while the
    // start sound may still be playing, so that, for example, the minimize sound of a minimized start
    // does not cut it short. Holds only when sounds are on and the start event has a file. The sound
    // option itself is left alone, so a settings write meanwhile stores it as it is.
    void holdForStartSound();
    // Ends the hold, before the main window shows.
    void releaseStartSoundHold();

private:
    SoundPlayer &m_player;
    const SoundTable &m_table;
    std::function<bool()> m_soundOn;
    bool m_heldForStartSound = false;
};
