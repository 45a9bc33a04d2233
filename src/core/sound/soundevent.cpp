#include "core/sound/soundevent.h"

#include <array>

namespace {
constexpr int FirstSoundFileKeyNumber = 10;

constexpr std::array<const char *, SoundEventCount> EventNames{
    "Hide Note", "View Note", "Option",        "Help",           "About",        "Date",
    "Minimize",  "Add Note",  "Edit Note",     "Delete Note",    "Lock Note",    "Print Note",
    "Tray Icon", "Ok Button", "Cancel Button", "Start Quillbox", "Exit Quillbox"};
} // namespace

std::optional<SoundEvent> soundEventFromIndex(int index)
{
    if (index < 0 || index >= SoundEventCount)
        return std::nullopt;
    return static_cast<SoundEvent>(index);
}

QString soundEventName(SoundEvent event)
{
    return QString::fromLatin1(EventNames.at(static_cast<std::size_t>(event)));
}

QStringList soundEventNames()
{
    QStringList names;
    names.reserve(SoundEventCount);
    for (const char *name : EventNames)
        names.append(QString::fromLatin1(name));
    return names;
}

QString soundFileKey(SoundEvent event)
{
    return QStringLiteral("sound_file%1").arg(static_cast<int>(event) + FirstSoundFileKeyNumber);
}

SoundEvent dialogButtonSoundEvent(int buttonIndex)
{
    return buttonIndex == 1 ? SoundEvent::CancelButton : SoundEvent::OkButton;
}
