/*
 * Maps the seventeen sound events to their list index, translated display names and settings keys.
 * An event's integer value indexes EventNames directly, so entry i must be the name of the event
 * whose value is i. QT_TRANSLATE_NOOP only marks the texts; translate looks them up in the
 * "SoundEvents" context when called.
 */
#include "core/sound/soundevent.h"

#include <QCoreApplication>
#include <array>

namespace {
// Event 0 is stored under "sound_file10" and event 16 under "sound_file26".
constexpr int FirstSoundFileKeyNumber = 10;

constexpr std::array<const char *, SoundEventCount> EventNames{
    QT_TRANSLATE_NOOP("SoundEvents", "Hide Note"),     QT_TRANSLATE_NOOP("SoundEvents", "View Note"),
    QT_TRANSLATE_NOOP("SoundEvents", "Option"),        QT_TRANSLATE_NOOP("SoundEvents", "Help"),
    QT_TRANSLATE_NOOP("SoundEvents", "About"),         QT_TRANSLATE_NOOP("SoundEvents", "Date"),
    QT_TRANSLATE_NOOP("SoundEvents", "Minimize"),      QT_TRANSLATE_NOOP("SoundEvents", "Add Note"),
    QT_TRANSLATE_NOOP("SoundEvents", "Edit Note"),     QT_TRANSLATE_NOOP("SoundEvents", "Delete Note"),
    QT_TRANSLATE_NOOP("SoundEvents", "Lock Note"),     QT_TRANSLATE_NOOP("SoundEvents", "Print Note"),
    QT_TRANSLATE_NOOP("SoundEvents", "Tray Icon"),     QT_TRANSLATE_NOOP("SoundEvents", "Ok Button"),
    QT_TRANSLATE_NOOP("SoundEvents", "Cancel Button"), QT_TRANSLATE_NOOP("SoundEvents", "Start Quillbox"),
    QT_TRANSLATE_NOOP("SoundEvents", "Exit Quillbox")};
} // namespace

std::optional<SoundEvent> soundEventFromIndex(int index)
{
    if (index < 0 || index >= SoundEventCount)
        return std::nullopt;
    return static_cast<SoundEvent>(index);
}

QString soundEventName(SoundEvent event)
{
    // at() throws std::out_of_range for a value outside the array rather than reading past it.
    return QCoreApplication::translate("SoundEvents", EventNames.at(static_cast<std::size_t>(event)));
}

QStringList soundEventNames()
{
    QStringList names;
    names.reserve(SoundEventCount);
    for (const char *name : EventNames)
        names.append(QCoreApplication::translate("SoundEvents", name));
    return names;
}

QString soundFileKey(SoundEvent event)
{
    // CancelButton (14) gives "sound_file24".
    return QStringLiteral("sound_file%1").arg(static_cast<int>(event) + FirstSoundFileKeyNumber);
}

SoundEvent dialogButtonSoundEvent(int buttonIndex)
{
    // Any index other than 1, negative ones included, counts as OK.
    return buttonIndex == 1 ? SoundEvent::CancelButton : SoundEvent::OkButton;
}
