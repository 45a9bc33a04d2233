#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// The seventeen user-interface events that can each play a sound file; the number is the event's
// row in the sound table, in the sound dialog's list and in the settings keys.
enum class SoundEvent : int
{
    HideNote = 0,
    ViewNote = 1,
    Option = 2,
    Help = 3,
    About = 4,
    Date = 5,
    Minimize = 6,
    AddNote = 7,
    EditNote = 8,
    DeleteNote = 9,
    LockNote = 10,
    PrintNote = 11,
    TrayIcon = 12,
    OkButton = 13,
    CancelButton = 14,
    StartQuillbox = 15,
    ExitQuillbox = 16,
};

inline constexpr int SoundEventCount = 17;

Q_DECLARE_METATYPE(SoundEvent)

// The event a list row or stored number names; nothing for a number outside 0..16.
std::optional<SoundEvent> soundEventFromIndex(int index);

// What the sound dialog lists for the event ("Hide Note" ... "Exit Quillbox").
QString soundEventName(SoundEvent event);

// All seventeen names in event order, for the sound dialog's list.
QStringList soundEventNames();

// The settings key that stores the event's file: "sound_file" and the event number plus 10.
QString soundFileKey(SoundEvent event);

// A dialog's OK (button 0) or Cancel (button 1) plays the OK event plus the button's index.
SoundEvent dialogButtonSoundEvent(int buttonIndex);
