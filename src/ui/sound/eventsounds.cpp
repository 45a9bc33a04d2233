/*
 * Sends user-interface sounds to the player: event sounds pass through the live sound option and
 * the start-up hold, while direct file plays and the start and OK sounds follow only their
 * callers' flags.
 */
#include "ui/sound/eventsounds.h"

#include "core/seams/soundplayer.h"
#include "core/sound/soundtable.h"

#include <QCoreApplication>

#include <utility>

EventSounds::EventSounds(SoundPlayer &player, const SoundTable &table, std::function<bool()> soundOn)
    : m_player(player), m_table(table), m_soundOn(std::move(soundOn))
{
}

void EventSounds::playSoundEvent(SoundEvent event)
{
    QCoreApplication::processEvents();
    if (m_heldForStartSound || !m_soundOn())
        return;
    playWaveFile(m_table.file(event));
}

void EventSounds::playWaveFile(const QString &path)
{
    // An event whose file is empty reaches here too, so it silences whatever is playing.
    if (path.isEmpty())
        m_player.stop();
    else
        m_player.play(path);
}

void EventSounds::playStartSound(bool soundOnInFile, const QString &startFile)
{
    if (soundOnInFile)
        playWaveFile(startFile);
}

void EventSounds::playOptionsPanelOkSound(bool soundEffectTicked)
{
    if (soundEffectTicked)
        playWaveFile(m_table.file(SoundEvent::OkButton, SoundTable::Column::Working));
}

void EventSounds::holdForStartSound()
{
    // Judged once, when called: changing the option later neither lifts nor sets the hold.
    m_heldForStartSound = m_soundOn() && !m_table.file(SoundEvent::StartQuillbox).isEmpty();
}

void EventSounds::releaseStartSoundHold()
{
    m_heldForStartSound = false;
}
